// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of a message box's text (see qt/messagetext.h).
#include "vcl/qt/messagetext.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <climits>

#include "rtl/resstr.h"
#include "vcl/consts.h"
#include "vcl/qt/strings.h"

namespace {

constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);
// No grapheme the pupil can mean is longer; a longer one is a tower of
// combining marks, drawn far above its line, that costs the shaper seconds.
constexpr qsizetype kLongestGraphemeShown = 32;
// The deepest nesting of embeddings the bidirectional algorithm knows.
constexpr std::size_t kDeepestEmbedding = 125;
constexpr qreal kUnbounded = 1e6;  // pixels: a line laid out on its own is never wrapped

bool IsParagraphBreak(QChar c) {
  const char16_t u = c.unicode();
  return u == u'\n' || u == u'\r' || u == u'\v' || u == u'\f' || u == 0x85 || u == 0x2028 ||
         u == 0x2029;
}

// Where the platform's box may end a line: after a tab or a space, but not
// after one of the no-break spaces.
bool IsBlank(QChar c) {
  const char16_t u = c.unicode();
  if (u == u'\t') return true;
  return c.category() == QChar::Separator_Space && u != 0xA0 && u != 0x2007 && u != 0x202F;
}

// Where the pupil's text stands in a message that quotes it: what took the
// place of the %s of the (translated) format the message was made from, the
// full stop the error report may add counted out. [start, end), or none.
struct Region {
  qsizetype start = -1;
  qsizetype end = -1;
};
Region QuotedText(const QString& text) {
  for (const TResourceString* quoting : {&SInvalidInteger}) {
    const QString format = ToQt(LoadResString(*quoting));
    const qsizetype at = format.indexOf(QLatin1String("%s"));
    if (at < 0 || format.indexOf(QLatin1String("%s"), at + 2) >= 0) continue;
    const QStringView before = QStringView(format).left(at);
    const QStringView after = QStringView(format).mid(at + 2);
    const QString stop = ToQt(LoadResString(SFullStop));
    for (QStringView message :
         {QStringView(text), QStringView(text).chopped(text.endsWith(stop) ? stop.size() : 0)}) {
      if (message.size() >= before.size() + after.size() && message.startsWith(before) &&
          message.endsWith(after))
        return {before.size(), message.size() - after.size()};
    }
  }
  return {};
}

// A control character the pupil's text holds is drawn as its symbol (U+2400
// block), so "0<NUL>1" is not read as "01"; tabs and line breaks keep their
// place in the box's layout.
QChar Visible(QChar c) {
  const char16_t u = c.unicode();
  if (u == 0x7F) return QChar(0x2421);
  if (u < 0x20 && u != u'\t' && !IsParagraphBreak(c)) return QChar(0x2400 + u);
  return c;
}

bool OpensIsolate(char16_t u) { return u >= 0x2066 && u <= 0x2068; }
bool OpensEmbedding(char16_t u) { return u >= 0x202A && u <= 0x202E && u != 0x202C; }

}  // namespace

// The text with each grapheme cut to kLongestGraphemeShown code units.
QString CapGraphemes(const QString& text) {
  // Below U+0300 no character extends a grapheme but the LF of a CR LF.
  if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x300; }))
    return text;
  QString shown;
  shown.reserve(text.size());
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  qsizetype start = 0;
  for (qsizetype end = graphemes.toNextBoundary(); end != -1; end = graphemes.toNextBoundary()) {
    qsizetype length = std::min(end - start, kLongestGraphemeShown);
    if (length < end - start && text.at(start + length - 1).isHighSurrogate()) --length;
    shown.append(QStringView(text).mid(start, length));
    start = end;
  }
  return shown;
}

bool Directions::Take(QChar c, qsizetype at, qsizetype quoteStart) {
  const char16_t u = c.unicode();
  if (OpensIsolate(u) || OpensEmbedding(u)) {
    if (open.size() < kDeepestEmbedding) open.push_back({c, at});
  } else if (u == 0x202C) {  // pop directional formatting: the innermost embedding
    if (!open.empty() && !OpensIsolate(open.back().control.unicode())) open.pop_back();
  } else if (u == kPopDirectionalIsolate) {
    const auto isolate = std::find_if(open.rbegin(), open.rend(), [](const Opened& o) {
      return OpensIsolate(o.control.unicode());
    });
    if (isolate == open.rend()) return quoteStart < 0 || at < quoteStart;
    open.erase(std::next(isolate).base(), open.end());
  }
  return true;
}
int Directions::CloseFrom(qsizetype quoteStart) {
  int isolates = 0;
  while (!open.empty() && open.back().at >= quoteStart) {
    if (OpensIsolate(open.back().control.unicode())) ++isolates;
    open.pop_back();
  }
  return isolates;
}

WrappedText::WrappedText(const QString& text, const QFont& font, int width,
                         Qt::LayoutDirection direction)
    : text_(CapGraphemes(text)), font_(font), width_(std::max(1, width)) {
  // The pupil's text may run in either direction, so it is isolated from
  // the message around it.
  if (const Region quoted = QuotedText(text_); quoted.start >= 0) {
    quoteStart_ = quoted.start;
    quoteEnd_ = quoted.end;
    for (qsizetype i = quoteStart_; i < quoteEnd_; ++i) text_[i] = Visible(text_.at(i));
  }
  // Each line runs in the language's direction; MessageText aligns it.
  option_.setTextDirection(direction);
  option_.setAlignment(Qt::AlignLeft);
  option_.setWrapMode(QTextOption::NoWrap);
}

// How many characters from `start` fill a line, breaking anywhere (between
// graphemes). Laid out over a window of the text, grown until the line is
// full or the paragraph ends, so a line costs what it shows.
qsizetype WrappedText::FillAnywhere(qsizetype start, qsizetype end) const {
  QTextOption anywhere = option_;
  anywhere.setWrapMode(QTextOption::WrapAnywhere);
  for (qsizetype window = 256;; window *= 4) {
    const qsizetype stop = std::min(end, start + window);
    QTextLayout trial(text_.mid(start, stop - start), font_);
    trial.setTextOption(anywhere);
    trial.beginLayout();
    QTextLine line = trial.createLine();
    line.setLineWidth(width_);
    const qsizetype filled = std::max(1, line.textLength());
    trial.endLayout();
    if (start + filled < stop || stop == end) return std::min(filled, stop - start);
  }
}

void WrappedText::WrapOne() {
  if (complete()) return;
  if (paragraphEnd_ < next_) {  // a new paragraph
    paragraphEnd_ = next_;
    while (paragraphEnd_ < text_.size() && !IsParagraphBreak(text_.at(paragraphEnd_)))
      ++paragraphEnd_;
    directions_.open.clear();  // a paragraph's break ends every embedding
  }
  const qsizetype start = next_;
  qsizetype end = paragraphEnd_;
  if (start < paragraphEnd_) {
    end = start + FillAnywhere(start, paragraphEnd_);
    if (end < paragraphEnd_ && IsBlank(text_.at(end))) {
      while (end < paragraphEnd_ && IsBlank(text_.at(end))) ++end;  // blanks hang at the end
    } else if (end < paragraphEnd_) {
      qsizetype blank = end;
      while (blank > start && !IsBlank(text_.at(blank - 1))) --blank;
      if (blank > start) end = blank;  // else a word longer than the line breaks here
    }
  }
  lines_.push_back({start, end - start, directions_});
  for (qsizetype i = start; i < end; ++i) {
    if (i == quoteEnd_) directions_.CloseFrom(quoteStart_);
    directions_.Take(text_.at(i), i, quoteStart_);
  }
  next_ = end;
  if (end == paragraphEnd_) {
    next_ = end + 1;
    if (end + 1 < text_.size() && text_.at(end) == u'\r' && text_.at(end + 1) == u'\n') ++next_;
    if (end == text_.size()) next_ = end + 1;  // the text is done
  }
}

QString WrappedText::Shown(const Line& line) const {
  QString shown;
  shown.reserve(line.length + static_cast<qsizetype>(line.directions.open.size()) + 8);
  const bool inQuote = quoteStart_ >= 0 && line.start > quoteStart_ && line.start <= quoteEnd_;
  if (inQuote) shown += kFirstStrongIsolate;
  for (const Directions::Opened& opened : line.directions.open) shown += opened.control;
  Directions directions = line.directions;
  // Blanks that hang at the line's end show nothing, however many there are.
  qsizetype end = line.start + line.length;
  while (end > line.start && IsBlank(text_.at(end - 1))) --end;
  for (qsizetype i = line.start; i < end; ++i) {
    if (i == quoteStart_) shown += kFirstStrongIsolate;
    if (i == quoteEnd_) {
      for (int n = directions.CloseFrom(quoteStart_); n > 0; --n) shown += kPopDirectionalIsolate;
      shown += kPopDirectionalIsolate;
    }
    if (directions.Take(text_.at(i), i, quoteStart_)) shown += text_.at(i);
  }
  return shown;
}

void WrappedText::LayOut(const Line& line, QTextLayout& layout) const {
  layout.setText(Shown(line));
  layout.setFont(font_);
  layout.setTextOption(option_);
  layout.beginLayout();
  QTextLine laid = layout.createLine();
  laid.setLineWidth(kUnbounded);
  laid.setPosition(QPointF(0, 0));
  layout.endLayout();
}
