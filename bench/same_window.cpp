// SPDX-License-Identifier: GPL-3.0-or-later
// The honest floor for our window: plain Qt showing the same controls as
// our program at rest (column header, row panels, labels, mode box, the 100
// boxes and the window icon), pixel for pixel, by the leanest means the
// toolkit offers. No description, no control objects, no translations: what
// our program costs beyond this is our own.
#include <qdrawutil.h>

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>
#include <QtEndian>

#include "vcl/qt/focusmark.h"

namespace {

constexpr int kColumns = 10;
constexpr int kRows = 10;
constexpr int kLeft = 28, kTop = 16, kBoxWidth = 40, kBoxHeight = 21, kPitch = 20;

// Our boxes' border: the sunken two-pixel panel over the style's frame, and
// while the box has the focus, a two-pixel frame in its place, above the
// pixel row the next row's box covers, in the colours that differ enough
// from the unfocused look there. Those colours are the look's own work, done
// by the same code as ours (vcl/focusmark.cpp), so the floor does it too.
class Box : public QLineEdit {
 public:
  Box(QWidget* parent, bool coveredBelow) : QLineEdit(parent), coveredBelow_(coveredBelow) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    if (!hasFocus()) {
      qDrawWinPanel(&painter, rect(), palette(), /*sunken=*/true);
      return;
    }
    const QRect frame = rect().adjusted(0, 0, 0, coveredBelow_ ? kPitch - kBoxHeight : 0);
    mark_.paint(painter, *this, frame, [this](QPainter& unfocused) {
      QStyleOptionFrame panel;
      initStyleOption(&panel);
      panel.state &= ~QStyle::State_HasFocus;
      style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &unfocused, this);
      qDrawWinPanel(&unfocused, rect(), palette(), /*sunken=*/true);
    });
  }

 private:
  bool coveredBelow_;
  FocusMark mark_;
};

// Each section drawn with the painter as it was before, as ours are.
class Header : public QHeaderView {
 public:
  explicit Header(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
  }
};

// The window sizes of the icon drawn at build time, straight from its pixels.
QIcon WindowIcon() {
  const QResource resource(QStringLiteral(":/application/icon.argb"));
  const QByteArray pixels = resource.uncompressedData();
  QIcon icon;
  for (qsizetype at = 0; pixels.size() - at >= 4;) {
    const auto size = static_cast<int>(qFromLittleEndian<quint32>(pixels.constData() + at));
    if (size <= 0 || size > 64) break;  // the window system takes the small ones only
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y)
      qFromLittleEndian<quint32>(pixels.constData() + at + 4 + qsizetype{4} * size * y, size,
                                 image.scanLine(y));
    icon.addPixmap(QPixmap::fromImage(std::move(image)));
    at += 4 + qsizetype{4} * size * size;
  }
  return icon;
}

QFont Font(bool bold) {
  QFont font(QStringLiteral("DejaVu Sans Condensed"));
  font.setPixelSize(11);
  font.setBold(bold);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

QLabel* NewLabel(QWidget* window, const QString& text, QRect bounds, Qt::Alignment alignment,
                 const QColor* color) {
  auto* label = new QLabel(text, window);
  label->setFocusPolicy(Qt::NoFocus);
  label->setAlignment(alignment | Qt::AlignTop);
  label->setFont(Font(true));
  if (color != nullptr) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, *color);
    palette.setColor(QPalette::Text, *color);
    label->setPalette(palette);
  }
  label->setGeometry(bounds);
  return label;
}

}  // namespace

int main(int argc, char** argv) {
  const QApplication app(argc, argv);
  QApplication::setWindowIcon(WindowIcon());

  QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  window.setWindowTitle(QStringLiteral(" Wizzo's Numberthon - In MULTIPLICATION Mode"));
  window.setFont(Font(false));
  window.setFixedSize(428, 245);

  NewLabel(&window, QStringLiteral("X"), {0, 0, 29, 13}, Qt::AlignHCenter, nullptr);
  const QColor navy(0, 0, 128);
  const QColor purple(128, 0, 128);
  NewLabel(&window, QStringLiteral("Gridwise team"), {4, 224, 93, 13}, Qt::AlignLeft, &navy);
  NewLabel(&window, QStringLiteral("help@example.org"), {136, 224, 139, 13}, Qt::AlignLeft,
           &purple);

  auto* header = new Header(&window);
  auto* columns = new QStandardItemModel(header);
  header->setModel(columns);
  header->setFocusPolicy(Qt::NoFocus);
  header->setSectionsClickable(true);
  header->setHighlightSections(false);
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setStretchLastSection(false);
  header->setMinimumSectionSize(1);
  columns->setColumnCount(kColumns);
  for (int column = 0; column < kColumns; ++column) {
    columns->setHeaderData(column, Qt::Horizontal, QString::number(column));
    columns->setHeaderData(column, Qt::Horizontal,
                           QVariant::fromValue(Qt::AlignCenter | Qt::AlignVCenter),
                           Qt::TextAlignmentRole);
    header->resizeSection(column, kBoxWidth);
  }
  header->setGeometry(kLeft, 0, kBoxWidth * kColumns, 17);

  QLineEdit* first = nullptr;
  for (int row = 0; row < kRows; ++row) {
    auto* panel = new QLabel(QString::number(row), &window);
    panel->setFocusPolicy(Qt::NoFocus);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setAlignment(Qt::AlignCenter);
    panel->setAutoFillBackground(true);
    panel->setGeometry(0, kTop + kPitch * row, kLeft, kBoxHeight);
    for (int column = 0; column < kColumns; ++column) {
      auto* box = new Box(&window, /*coveredBelow=*/row + 1 < kRows);
      box->setAcceptDrops(false);
      box->setGeometry(kLeft + kBoxWidth * column, kTop + kPitch * row, kBoxWidth, kBoxHeight);
      if (first == nullptr) first = box;
    }
  }

  auto* mode = new QComboBox(&window);
  mode->setEditable(true);
  mode->setCompleter(nullptr);
  mode->setInsertPolicy(QComboBox::NoInsert);
  mode->setFocusPolicy(Qt::StrongFocus);
  mode->setAcceptDrops(false);
  mode->lineEdit()->setAcceptDrops(false);
  mode->addItems({QStringLiteral("Multiplication"), QStringLiteral("Addition"),
                  QStringLiteral("Subtraction")});
  mode->setCurrentIndex(0);
  mode->setGeometry(280, 220, 145, 21);

  // Centred by its frame, focused on the first box and activated, as ours.
  window.winId();
  if (const QScreen* screen = window.screen(); screen != nullptr)
    window.move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.frameGeometry().size(),
                                    screen->availableGeometry())
                    .topLeft());
  first->setFocus(Qt::OtherFocusReason);
  // Shown at its own size, as ours: show() would give it the platform's
  // default state, full screen in a browser.
  window.setVisible(true);
  window.activateWindow();
  return QApplication::exec();
}
