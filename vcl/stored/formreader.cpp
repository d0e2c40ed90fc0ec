// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the object/end text form of a stored form into a TFormObject tree.
// Knows no classes: it only checks the syntax and keeps every value's position.
#include "vcl/stored/formreader.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Objects, lists and collections together; bounds the parser's recursion.
constexpr int kMaxDepth = 64;
// Names quoted in messages are cut here so that a huge name cannot bloat a message.
constexpr std::size_t kMaxQuoted = 40;

// Keywords have no kind of their own: "object", "end" and "item" arrive as Ident and the parser
// tells them apart by their text.
enum class TTokenKind : std::uint8_t { End, Ident, Integer, String, Symbol };

// Text is a view into the source, so the source must outlive the token. The offsets let the parser
// see whether two tokens touch, which matters for signed numbers and for strings in pieces.
struct TToken {
  TTokenKind Kind = TTokenKind::End;
  TFormPos Pos;
  std::size_t Offset = 0;     // first byte
  std::size_t EndOffset = 0;  // one past the last byte
  std::string_view Text;      // Ident, Integer (the digits), Symbol
  std::string Decoded;        // String: one piece, decoded
};

// These tests cover ASCII only and do not depend on the locale. Bytes are passed as unsigned char
// so that those from 0x80 up do not turn negative; outside strings and comments such bytes end up
// as unexpected characters.
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsIdentStart(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsIdentChar(unsigned char c) { return IsIdentStart(c) || IsDigit(c); }

// A name of 40 bytes is shown whole; one of 41 is cut to its first 40, followed by dots.
std::string Quoted(std::string_view name) {
  if (name.size() <= kMaxQuoted) {
    return "'" + std::string(name) + "'";
  }
  return "'" + std::string(name.substr(0, kMaxQuoted)) + "...'";
}

std::string PosText(TFormPos pos) {
  return std::to_string(pos.Line) + ":" + std::to_string(pos.Column);
}

// A printable character is shown in quotes. Blanks, control characters and bytes from 0x7F up are
// shown as two hex digits, such as 0xC3, so that they cannot garble the message.
std::string ByteText(unsigned char c) {
  if (c > ' ' && c < 0x7F) {
    return std::string("'") + static_cast<char>(c) + "'";
  }
  constexpr std::string_view kHex = "0123456789ABCDEF";
  return std::string("0x") + kHex[c >> 4U] + kHex[c & 0x0FU];
}

// Encodes the code as UTF-8. Two bytes are enough because the caller refuses anything above 255:
// #233 becomes C3 A9.
void AppendCharCode(std::string& out, unsigned code) {
  if (code < 0x80U) {
    out += static_cast<char>(code);
  } else {
    out += static_cast<char>(0xC0U | (code >> 6U));
    out += static_cast<char>(0x80U | (code & 0x3FU));
  }
}

// Cuts the text into tokens on demand, moving forward only. Text and file name are held as views
// and must outlive the lexer.
class TLexer {
 public:
  TLexer(std::string_view text, std::string_view fileName) : FText(text), FFileName(fileName) {}

  [[noreturn]] void Fail(TFormPos pos, std::string_view what) const {
    throw EFormError(FFileName, pos, what);
  }

  // Lines and columns start at 1. A column counts bytes from the start of the line, so a tab is
  // one column and a two-byte character is two. Both are capped at INT_MAX.
  [[nodiscard]] TFormPos Here() const {
    const std::size_t column = FPos - FLineStart + 1;
    return TFormPos{FLine > INT_MAX ? INT_MAX : static_cast<int>(FLine),
                    column > INT_MAX ? INT_MAX : static_cast<int>(column)};
  }

  [[nodiscard]] bool AtEnd() const { return FPos >= FText.size(); }

  // Skips blanks, line breaks, // line comments and { block } comments.
  void SkipTrivia() {
    while (!AtEnd()) {
      const char c = FText[FPos];
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        Step();
      } else if (c == '/' && FPos + 1 < FText.size() && FText[FPos + 1] == '/') {
        // Stops in front of the line break, which the next round steps over so that the line is
        // counted.
        while (!AtEnd() && FText[FPos] != '\n') {
          Step();
        }
      } else if (c == '{') {
        // Remembered so that an unclosed comment is reported where it opens, not at the end of the
        // text.
        const TFormPos start = Here();
        // Comments do not nest: the first closing brace ends the comment, whatever stands before
        // it.
        while (!AtEnd() && FText[FPos] != '}') {
          Step();
        }
        if (AtEnd()) {
          Fail(start, "unterminated comment");
        }
        Step();
      } else {
        return;
      }
    }
  }

  // At the end of the text this gives an End token, and would give another on each further call,
  // so the parser can look ahead there without a special case.
  TToken Next() {
    SkipTrivia();
    TToken token;
    token.Pos = Here();
    token.Offset = FPos;
    if (AtEnd()) {
      token.EndOffset = FPos;
      return token;
    }
    const auto c = static_cast<unsigned char>(FText[FPos]);
    if (IsIdentStart(c)) {
      token.Kind = TTokenKind::Ident;
      token.Text = Word();
    } else if (IsDigit(c)) {
      token.Kind = TTokenKind::Integer;
      // Word takes letters as well as digits, so "12abc" is seen whole and refused by the loop
      // below, not split into a number and a name.
      token.Text = Word();
      for (const char d : token.Text) {
        if (!IsDigit(static_cast<unsigned char>(d))) {
          Fail(token.Pos, "invalid name or number " + Quoted(token.Text) +
                              ": a name starts with a letter or '_', a number has only digits");
        }
      }
    } else if (c == '\'') {
      token.Kind = TTokenKind::String;
      QuotedPiece(token);
    } else if (c == '#') {
      token.Kind = TTokenKind::String;
      CharCodePiece(token);
    } else if (std::string_view("=:.,[]()<>+-").find(static_cast<char>(c)) !=
               std::string_view::npos) {
      token.Kind = TTokenKind::Symbol;
      token.Text = FText.substr(FPos, 1);
      Step();
    } else {
      Fail(token.Pos, "unexpected character " + ByteText(c));
    }
    // Set before any blanks that follow are skipped, so the next token's Offset equals it only
    // when nothing lies between the two.
    token.EndOffset = FPos;
    return token;
  }

 private:
  // Moves past one byte; strings hold no line breaks, so only trivia moves the line.
  void Step() {
    // Only the line feed starts a new line, so a carriage return and line feed pair counts once.
    if (FText[FPos] == '\n') {
      ++FLine;
      FLineStart = FPos + 1;
    }
    ++FPos;
  }

  // May move FPos directly, without Step, because the characters it accepts include no line break.
  std::string_view Word() {
    const std::size_t start = FPos;
    while (!AtEnd() && IsIdentChar(static_cast<unsigned char>(FText[FPos]))) {
      ++FPos;
    }
    return FText.substr(start, FPos - start);
  }

  void QuotedPiece(TToken& token) {
    ++FPos;  // the opening quote
    for (;;) {
      // A string has to close on its own line. The error points at the opening quote.
      if (AtEnd() || FText[FPos] == '\n') {
        Fail(token.Pos, "unterminated string");
      }
      const char c = FText[FPos];
      ++FPos;
      // A quote ends the string unless another follows it at once. In 'It''s' the pair gives one
      // quote and reading goes on; '' right after the start is an empty string.
      if (c == '\'') {
        if (AtEnd() || FText[FPos] != '\'') {
          return;
        }
        ++FPos;  // '' stands for one quote
      }
      // Other bytes are copied unchanged, so UTF-8 text inside quotes comes through as it is.
      token.Decoded += c;
    }
  }

  void CharCodePiece(TToken& token) {
    ++FPos;  // the '#'
    if (AtEnd() || !IsDigit(static_cast<unsigned char>(FText[FPos]))) {
      Fail(token.Pos, "expected a character code after '#'");
    }
    unsigned code = 0;
    while (!AtEnd() && IsDigit(static_cast<unsigned char>(FText[FPos]))) {
      // Saturate above 255 so that any number of digits is read without overflow.
      if (code <= 255U) {
        // The last value that still grows is 255, so code reaches at most 2559 and then stays put.
        // It remains above 255 and is refused below.
        code = code * 10U + static_cast<unsigned>(FText[FPos] - '0');
      }
      ++FPos;
    }
    // Without this, "#13abc" would be read as a character code followed by a separate name.
    if (!AtEnd() && IsIdentChar(static_cast<unsigned char>(FText[FPos]))) {
      Fail(token.Pos, "malformed character code: letters follow its digits");
    }
    if (code > 255U) {
      Fail(token.Pos, "character code out of range (0..255)");
    }
    AppendCharCode(token.Decoded, code);
  }

  std::string_view FText;
  std::string_view FFileName;
  std::size_t FPos = 0;
  std::size_t FLine = 1;
  // Offset of the current line's first byte, from which Here works out the column.
  std::size_t FLineStart = 0;
};

// Recursive descent with one token of lookahead: each Parse method looks at the next token, takes
// what belongs to it and leaves the first token it does not own. The first fault throws, so no
// partial tree is returned.
class TParser {
 public:
  TParser(std::string_view text, std::string_view fileName) : FLexer(text, fileName) {}

  TFormObject ParseForm() {
    const TToken& first = Peek();
    if (first.Kind == TTokenKind::End) {
      Fail(first.Pos, "unexpected end of text");
    }
    // ParseObject takes this keyword without testing it, so the test has to be made here.
    if (!IsWord(first, "object")) {
      Fail(first.Pos, "expected 'object' at the start of the form");
    }
    // ParseObject returns right after taking its "end", with no token read ahead, so the lexer
    // stands just behind that word and can be asked directly what follows.
    TFormObject form = ParseObject();
    // Checked on the raw text: whatever follows is wrong, however it would lex.
    FLexer.SkipTrivia();
    if (!FLexer.AtEnd()) {
      Fail(FLexer.Here(), "unexpected text after the end of the form");
    }
    return form;
  }

 private:
  // Counts one level of nesting for as long as it lives.
  class TNesting {
   public:
    TNesting(TParser& parser, TFormPos pos) : FParser(parser) {
      // Tested before counting: a constructor that throws gets no destructor call, so the depth
      // would otherwise stay one too high. With 64 levels open, the next one is refused.
      if (FParser.FDepth >= kMaxDepth) {
        FParser.Fail(pos, "nesting deeper than " + std::to_string(kMaxDepth) + " levels");
      }
      ++FParser.FDepth;
    }
    ~TNesting() { --FParser.FDepth; }
    // A copy would lower the depth a second time when it is destroyed.
    TNesting(const TNesting&) = delete;
    TNesting& operator=(const TNesting&) = delete;
    TNesting(TNesting&&) = delete;
    TNesting& operator=(TNesting&&) = delete;

   private:
    TParser& FParser;
  };

  [[noreturn]] void Fail(TFormPos pos, std::string_view what) const { FLexer.Fail(pos, what); }

  // Reports a token that is not what the grammar wants; the end of the text says so.
  [[noreturn]] void Unexpected(const TToken& token, std::string_view expected) const {
    if (token.Kind == TTokenKind::End) {
      Fail(token.Pos, "unexpected end of text");
    }
    Fail(token.Pos, "expected " + std::string(expected));
  }

  // The reference points into FAhead and is good only until the next Take, so callers read what
  // they need from it first.
  const TToken& Peek() {
    if (!FAhead) {
      FAhead = FLexer.Next();
    }
    return *FAhead;
  }

  TToken Take() {
    Peek();
    TToken token = std::move(*FAhead);
    // Clearing the slot makes the next Peek read a new token and not hand out the one just moved
    // from.
    FAhead.reset();
    return token;
  }

  // Compares by the language's rule for names, so "END" closes an object as "end" does.
  static bool IsWord(const TToken& token, std::string_view word) {
    return token.Kind == TTokenKind::Ident && SameIdentifier(token.Text, word);
  }
  static bool IsSymbol(const TToken& token, char symbol) {
    return token.Kind == TTokenKind::Symbol && token.Text[0] == symbol;
  }
  // "object" and "end" shape the tree, so they are never property names or values.
  static bool IsKeyword(const TToken& token) {
    return IsWord(token, "object") || IsWord(token, "end");
  }

  std::string TakeName(std::string_view expected) {
    const TToken& token = Peek();
    if (token.Kind != TTokenKind::Ident) {
      Unexpected(token, expected);
    }
    return std::string(Take().Text);
  }

  void TakeSymbol(char symbol, std::string_view expected) {
    if (!IsSymbol(Peek(), symbol)) {
      Unexpected(Peek(), expected);
    }
    Take();
  }

  TFormObject ParseObject() {
    const TToken keyword = Take();
    // Holds its level until this method returns, covering the child objects read inside it.
    const TNesting nesting(*this, keyword.Pos);
    TFormObject object;
    object.Pos = keyword.Pos;
    object.Name = TakeName("an object name after 'object'");
    TakeSymbol(':', "':' after object name " + Quoted(object.Name));
    object.ClassName = TakeName("a class name after ':'");
    for (;;) {
      const TToken& token = Peek();
      if (token.Kind == TTokenKind::End) {
        // The end of the text can be far from the object left open, so the message gives its name
        // and where it was opened.
        Fail(token.Pos, "expected 'end' to close object " + Quoted(object.Name) + " opened at " +
                            PosText(object.Pos));
      }
      if (IsWord(token, "end")) {
        Take();
        return object;
      }
      if (IsWord(token, "object")) {
        object.Children.push_back(ParseObject());
      } else if (token.Kind == TTokenKind::Ident) {
        // Once a child has been read, only further children or "end" may follow. This keeps an
        // object's properties together at its start.
        if (!object.Children.empty()) {
          Fail(token.Pos, "property " + Quoted(token.Text) +
                              " must come before the child objects of " + Quoted(object.Name));
        }
        object.Properties.push_back(ParseProperty());
      } else {
        Fail(token.Pos,
             "expected a property name, 'object' or 'end' in object " + Quoted(object.Name));
      }
    }
  }

  // The caller has checked that a name that is not a keyword comes next.
  TFormProperty ParseProperty() {
    TFormProperty property;
    const TToken first = Take();
    property.Pos = first.Pos;
    property.Name = std::string(first.Text);
    // The name's parts are separate tokens, so "Font . Name" with blanks is also joined to
    // "Font.Name".
    while (IsSymbol(Peek(), '.')) {
      Take();
      property.Name += '.';
      property.Name += TakeName("a name after " + Quoted(property.Name));
    }
    TakeSymbol('=', "'=' after property name " + Quoted(property.Name));
    property.Value = ParseValue("a value after '='", false);
    return property;
  }

  TFormValue ParseValue(std::string_view expected, bool inList) {
    const TToken& token = Peek();
    if (token.Kind == TTokenKind::Integer || IsSymbol(token, '-') || IsSymbol(token, '+')) {
      return ParseInteger();
    }
    if (token.Kind == TTokenKind::String) {
      return ParseString(inList);
    }
    // A keyword here means the value is missing, as in "Caption =" followed by "end". It falls
    // through to the error at the bottom and is not swallowed as a value.
    if (token.Kind == TTokenKind::Ident && !IsKeyword(token)) {
      TFormValue value;
      value.Kind = TFormValue::TKind::Identifier;
      value.Pos = token.Pos;
      value.Text = std::string(Take().Text);
      return value;
    }
    if (IsSymbol(token, '[')) {
      return ParseSet();
    }
    if (IsSymbol(token, '(')) {
      return ParseList();
    }
    if (IsSymbol(token, '<')) {
      return ParseCollection();
    }
    Unexpected(token, expected);
  }

  TFormValue ParseInteger() {
    TFormValue value;
    value.Kind = TFormValue::TKind::Integer;
    value.Pos = Peek().Pos;
    bool negative = false;
    if (Peek().Kind == TTokenKind::Symbol) {
      const TToken sign = Take();
      negative = sign.Text[0] == '-';
      const TToken& next = Peek();
      // The sign must touch its digits: "-5" is a number, "- 5" is an error.
      if (next.Kind != TTokenKind::Integer || next.Offset != sign.EndOffset) {
        Fail(sign.Pos, "expected digits right after '" + std::string(sign.Text) + "'");
      }
    }
    const TToken digits = Take();
    // A negative number may reach one further from zero than a positive one: 9223372036854775808
    // against 9223372036854775807.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63U : (std::uint64_t{1} << 63U) - 1U;
    std::uint64_t magnitude = 0;
    for (const char c : digits.Text) {
      const auto digit = static_cast<std::uint64_t>(c - '0');
      // Tests whether the next digit still fits before it is added, so the arithmetic cannot
      // overflow. For 9223372036854775808 without a sign, the last digit 8 meets
      // 922337203685477580 against a bound of 922337203685477579 and is refused; with a minus the
      // bound is one higher and it passes.
      if (magnitude > (limit - digit) / 10U) {
        Fail(value.Pos, "integer out of range");
      }
      magnitude = magnitude * 10U + digit;
    }
    if (!negative) {
      value.Integer = static_cast<std::int64_t>(magnitude);
    } else if (magnitude == limit) {
      // This magnitude has no positive counterpart in 64 signed bits, so it cannot be converted
      // and then negated like the others.
      value.Integer = INT64_MIN;
    } else {
      value.Integer = -static_cast<std::int64_t>(magnitude);
    }
    return value;
  }

  // Pieces written without a gap form one string ('It'#39's'); a '+' joins across gaps.
  // Inside a list a gap separates items, so elsewhere a gap before a piece is an error.
  TFormValue ParseString(bool inList) {
    TFormValue value;
    value.Kind = TFormValue::TKind::String;
    value.Pos = Peek().Pos;
    for (;;) {
      TToken piece = Take();
      value.Text += piece.Decoded;
      // Touching pieces are separate tokens with equal end and start offsets: 'It'#39's' is three
      // of them, joined here to It's.
      while (Peek().Kind == TTokenKind::String && Peek().Offset == piece.EndOffset) {
        piece = Take();
        value.Text += piece.Decoded;
      }
      if (!IsSymbol(Peek(), '+')) {
        break;
      }
      Take();
      if (Peek().Kind != TTokenKind::String) {
        Unexpected(Peek(), "a string after '+'");
      }
    }
    // In a list, ('a' 'b') is two items. After a property's "=", the same text is an error,
    // because the second string would otherwise be mistaken for the start of a new property.
    if (!inList && Peek().Kind == TTokenKind::String) {
      Fail(Peek().Pos, "expected '+' to join this string to the one before");
    }
    return value;
  }

  // Opens no nesting level because a set holds only identifiers and so cannot recurse.
  TFormValue ParseSet() {
    TFormValue value;
    value.Kind = TFormValue::TKind::Set;
    value.Pos = Take().Pos;
    const std::string unclosed = "expected ']' to close the set opened at " + PosText(value.Pos);
    // The empty set is dealt with before the loop, which then demands a name after each comma;
    // "[fsBold,]" is therefore an error.
    if (IsSymbol(Peek(), ']')) {
      Take();
      return value;
    }
    for (;;) {
      const TToken& element = Peek();
      if (element.Kind == TTokenKind::End) {
        Fail(element.Pos, unclosed);
      }
      if (element.Kind != TTokenKind::Ident || IsKeyword(element)) {
        Fail(element.Pos, "expected an identifier in the set");
      }
      value.Identifiers.emplace_back(Take().Text);
      const TToken& next = Peek();
      if (next.Kind == TTokenKind::End) {
        Fail(next.Pos, unclosed);
      }
      if (IsSymbol(next, ']')) {
        Take();
        return value;
      }
      if (!IsSymbol(next, ',')) {
        Fail(next.Pos, "expected ',' or ']' in the set");
      }
      Take();
    }
  }

  // Opens a bracketed value and reads its members until the closing symbol;
  // readMember takes the next token, which is neither the end nor the close.
  template <class ReadMember>
  TFormValue ParseBracketed(TFormValue::TKind kind, char close, const char* name,
                            ReadMember readMember) {
    TFormValue value;
    value.Kind = kind;
    value.Pos = Peek().Pos;
    const TNesting nesting(*this, value.Pos);
    Take();
    for (;;) {
      const TToken& token = Peek();
      if (token.Kind == TTokenKind::End) {
        Fail(token.Pos, std::string("expected '") + close + "' to close the " + name +
                            " opened at " + PosText(value.Pos));
      }
      if (IsSymbol(token, close)) {
        Take();
        return value;
      }
      // readMember has to take at least one token or throw; otherwise this loop would see the same
      // token for ever.
      readMember(value, token);
    }
  }

  TFormValue ParseList() {
    return ParseBracketed(TFormValue::TKind::List, ')', "list",
                          [this](TFormValue& value, const TToken& /*token*/) {
                            // Items follow one another without commas and may be lists or
                            // collections themselves; the nesting count limits how deep that goes.
                            value.Items.push_back(ParseValue("a value or ')' in the list", true));
                          });
  }

  TFormValue ParseCollection() {
    return ParseBracketed(
        TFormValue::TKind::Collection, '>', "collection",
        [this](TFormValue& value, const TToken& token) {
          if (!IsWord(token, "item")) {
            Fail(token.Pos, "expected 'item' or '>' in the collection");
          }
          const TFormPos itemPos = Take().Pos;
          // The reference stays good while the item is read, since nothing is added to this vector
          // until the next item. A collection nested in a property fills a vector of its own.
          std::vector<TFormProperty>& properties = value.CollectionItems.emplace_back();
          for (;;) {
            const TToken& inner = Peek();
            if (inner.Kind == TTokenKind::End) {
              Fail(inner.Pos, "expected 'end' to close the item opened at " + PosText(itemPos));
            }
            if (IsWord(inner, "end")) {
              // This "end" closes the item alone; the collection goes on until its ">".
              Take();
              return;
            }
            if (inner.Kind != TTokenKind::Ident || IsKeyword(inner)) {
              Fail(inner.Pos, "expected a property name or 'end' in the item");
            }
            properties.push_back(ParseProperty());
          }
        });
  }

  TLexer FLexer;
  std::optional<TToken> FAhead;
  int FDepth = 0;
};

}  // namespace

// The text and file name are only viewed while parsing. Names and strings are copied into the
// tree.
TFormObject ParseFormDescription(std::string_view text, std::string_view fileName) {
  return TParser(text, fileName).ParseForm();
}
