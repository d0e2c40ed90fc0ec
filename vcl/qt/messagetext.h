// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a message box laid out as the box shows it: broken into lines
// at blanks, the pupil's quoted text isolated in its own direction, each
// grapheme capped.
//
// The box lays its text out itself, a line at a time and only as far as it
// is looked at: a pasted text quoted in an error may be a megabyte of one
// word, of lines, of tabs, of combining marks or of any script, and the
// toolkit's label measures and lays out all of it (seconds) and breaks at
// every line-break opportunity (after a "/"), where the platform's box
// breaks at blanks only.
#pragma once

#include <QFont>
#include <QString>
#include <QTextOption>
#include <cstddef>
#include <cstdint>
#include <vector>

class QTextLayout;

// The text with each grapheme cut to the longest a pupil can mean (32 code
// units); a longer one is a tower of combining marks.
QString CapGraphemes(const QString& text);

// The explicit embeddings and isolates open at a place of a paragraph, so a
// line laid out on its own is ordered as it is within its paragraph.
struct Directions {
  struct Opened {
    QChar control;
    qsizetype at;
  };
  std::vector<Opened> open;

  // Whether the character is shown: an isolate's end that would close the
  // one around the quoted text is not (it has nothing of the pupil's to close).
  bool Take(QChar c, qsizetype at, qsizetype quoteStart);
  // Closes what the quoted text opened; answers how many isolates it had open.
  int CloseFrom(qsizetype quoteStart);
};

// The text broken into lines of at most `width` pixels, at blanks, a word
// longer than a line where it must; lines are found on demand, in order.
class WrappedText {
 public:
  struct Line {
    qsizetype start;
    qsizetype length;
    Directions directions;  // open at the line's start
  };

  WrappedText(const QString& text, const QFont& font, int width, Qt::LayoutDirection direction);

  [[nodiscard]] const QString& text() const { return text_; }
  [[nodiscard]] const QFont& font() const { return font_; }
  [[nodiscard]] bool complete() const { return next_ > text_.size(); }
  [[nodiscard]] qsizetype wrappedUpTo() const { return std::min(next_, text_.size()); }
  [[nodiscard]] int width() const { return width_; }

  // The lines found so far, at least `count` of them if the text has as many.
  const std::vector<Line>& lines(std::size_t count) {
    while (lines_.size() < count && !complete()) WrapOne();
    return lines_;
  }
  const std::vector<Line>& all() { return lines(SIZE_MAX); }
  [[nodiscard]] const std::vector<Line>& found() const { return lines_; }
  void WrapOne();

  // A line as it is drawn: with its directions opened before it and the
  // quoted text between isolates.
  [[nodiscard]] QString Shown(const Line& line) const;
  // Laid out to draw at (0, 0); its natural width is the line's.
  void LayOut(const Line& line, QTextLayout& layout) const;

 private:
  [[nodiscard]] qsizetype FillAnywhere(qsizetype start, qsizetype end) const;

  QString text_;
  QFont font_;
  int width_;
  QTextOption option_;
  qsizetype quoteStart_ = -1;
  qsizetype quoteEnd_ = -1;
  std::vector<Line> lines_;
  qsizetype next_ = 0;           // where the next line starts
  qsizetype paragraphEnd_ = -1;  // of the paragraph `next_` is in; -1 before it is known
  Directions directions_;        // open at `next_`
};
