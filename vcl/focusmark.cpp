// SPDX-License-Identifier: GPL-3.0-or-later
// The frame that marks the focused box, and where on the box it can show.
#include "vcl/qt/focusmark.h"

#include <QImage>
#include <QObject>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "vcl/qt/readable.h"

QRect UncoveredRect(const QWidget* widget) {
  QRect shown = widget->geometry();
  const QObjectList& siblings = widget->parentWidget()->children();
  for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
    const auto* sibling = qobject_cast<const QWidget*>(siblings.at(i));
    if (sibling == nullptr || sibling->isWindow() || sibling->isHidden()) continue;
    const QRect over = sibling->geometry() & shown;
    if (over.isEmpty()) continue;
    if (over.left() <= shown.left() && over.right() >= shown.right()) {
      if (over.bottom() >= shown.bottom())
        shown.setBottom(over.top() - 1);
      else if (over.top() <= shown.top())
        shown.setTop(over.bottom() + 1);
    } else if (over.top() <= shown.top() && over.bottom() >= shown.bottom()) {
      if (over.right() >= shown.right())
        shown.setRight(over.left() - 1);
      else if (over.left() <= shown.left())
        shown.setLeft(over.right() + 1);
    }
  }
  return shown.translated(-widget->pos());
}

namespace {

// Where a device pixel of the frame lies: on the outer or the inner one of
// its two lines, and on the top and left edges or the bottom and right ones,
// as the box's own border is drawn (a line of it, a colour).
enum class FrameGroup : std::uint8_t {
  OuterTopLeft,
  OuterBottomRight,
  InnerTopLeft,
  InnerBottomRight
};

// The group of a device pixel of the frame's device rectangle whose two
// lines are `thickness` device pixels thick together; none inside them.
std::optional<FrameGroup> GroupOf(QPoint at, const QRect& frame, int thickness) {
  const int topLeft = std::min(at.y() - frame.top(), at.x() - frame.left());
  const int bottomRight = std::min(frame.bottom() - at.y(), frame.right() - at.x());
  const int edge = std::min(topLeft, bottomRight);
  if (edge >= thickness) return std::nullopt;
  const bool outer = 2 * edge + 1 < thickness;
  if (topLeft < bottomRight) return outer ? FrameGroup::OuterTopLeft : FrameGroup::InnerTopLeft;
  return outer ? FrameGroup::OuterBottomRight : FrameGroup::InnerBottomRight;
}

// The device pixels a painter at this ratio fills for a logical rectangle,
// its edges rounded to the nearest device pixel as the toolkit rounds them.
QRect DevicePixels(const QRect& logical, qreal ratio) {
  const auto edge = [ratio](int at) { return qRound(at * ratio); };
  return QRect(QPoint(edge(logical.left()), edge(logical.top())),
               QPoint(edge(logical.right() + 1) - 1, edge(logical.bottom() + 1) - 1));
}

}  // namespace

void FocusMark::paint(QPainter& painter, const QWidget& widget, const QRect& frame,
                      const std::function<void(QPainter&)>& unfocused) {
  const QWidget* around = widget.parentWidget() != nullptr ? widget.parentWidget() : &widget;
  const qreal ratio = painter.device()->devicePixelRatio();
  if (!made_ || made_->palette != widget.palette().cacheKey() ||
      made_->around != around->palette().cacheKey() || made_->style != widget.style() ||
      made_->size != widget.size() || made_->frame != frame || made_->ratio != ratio) {
    const QColor highlight = widget.palette().color(QPalette::Active, QPalette::Highlight);
    const QColor inside = widget.palette().color(QPalette::Base);
    const QColor outside = around->palette().color(QPalette::Window);
    // The unfocused look as the screen shows it: at the painter's ratio a
    // line of the border may fill other device pixels than the frame does.
    QImage look(DevicePixels(widget.rect(), ratio).size(), QImage::Format_RGB32);
    look.setDevicePixelRatio(ratio);
    look.fill(inside);
    {
      QPainter onLook(&look);
      unfocused(onLook);
    }
    QImage frameLook(look.size(), QImage::Format_ARGB32_Premultiplied);
    frameLook.setDevicePixelRatio(ratio);
    frameLook.fill(Qt::transparent);
    // Two logical pixels at the painter's ratio, whole device pixels: the
    // frame covers at least the perimeter two logical pixels thick.
    const int thickness = static_cast<int>(std::ceil(2 * ratio - 1e-9));
    const QRect device = DevicePixels(frame, ratio) & look.rect();
    // At a fractional ratio the style's lines may fall a device pixel
    // either way of where the frame's do: what is next to a pixel counts too.
    const int slack = ratio == std::floor(ratio) ? 0 : 1;
    const auto addUnder = [&](QPoint at, std::vector<QColor>& colours) {
      const QRect near = QRect(at - QPoint(slack, slack), at + QPoint(slack, slack)) & device;
      for (int y = near.top(); y <= near.bottom(); ++y)
        for (int x = near.left(); x <= near.right(); ++x)
          if (const QColor colour = look.pixelColor(x, y);
              std::find(colours.begin(), colours.end(), colour) == colours.end())
            colours.push_back(colour);
    };
    std::array<std::vector<QColor>, 4> replaced;  // by group
    for (int y = device.top(); y <= device.bottom(); ++y)
      for (int x = device.left(); x <= device.right(); ++x)
        if (const auto group = GroupOf({x, y}, device, thickness))
          addUnder({x, y}, replaced.at(static_cast<std::size_t>(*group)));
    // Each line in the highlight where it can; where what it replaces, or
    // what is beside it, leaves that no room, each device pixel in the colour
    // of the highlight's hue that differs from what it replaces.
    const auto besideOf = [&](FrameGroup group) {
      return group == FrameGroup::InnerTopLeft || group == FrameGroup::InnerBottomRight ? inside
                                                                                        : outside;
    };
    std::array<QColor, 4> whole;
    for (std::size_t g = 0; g < whole.size(); ++g)
      whole.at(g) =
          NearestMarkColor(highlight, replaced.at(g), besideOf(static_cast<FrameGroup>(g)));
    std::vector<std::pair<std::size_t, QRgb>> own;  // colours made for pixels of a group
    for (int y = device.top(); y <= device.bottom(); ++y)
      for (int x = device.left(); x <= device.right(); ++x) {
        const auto group = GroupOf({x, y}, device, thickness);
        if (!group) continue;
        const auto g = static_cast<std::size_t>(*group);
        std::vector<QColor> under;
        addUnder({x, y}, under);
        const auto differs = [&](const QColor& mark) {
          return std::all_of(under.begin(), under.end(), [&](const QColor& colour) {
            return ContrastRatio(mark, colour) >= kMarkContrast;
          });
        };
        QRgb colour = whole.at(g).rgb();
        if (!differs(whole.at(g))) {
          const auto found = std::find_if(own.begin(), own.end(), [&](const auto& made) {
            return made.first == g && differs(QColor::fromRgb(made.second));
          });
          if (found != own.end()) {
            colour = found->second;
          } else {
            QColor made = NearestMarkColor(highlight, under, besideOf(*group));
            // Where no colour differs from all that is near, the pixel's own
            // unfocused colour is the one it must differ from.
            if (const QColor itself = look.pixelColor(x, y); !differs(made))
              made = NearestMarkColor(highlight, {&itself, 1}, besideOf(*group));
            colour = made.rgb();
            own.emplace_back(g, colour);
          }
        }
        frameLook.setPixel(x, y, colour);
      }
    made_ = Made{widget.palette().cacheKey(),
                 around->palette().cacheKey(),
                 widget.style(),
                 widget.size(),
                 frame,
                 ratio,
                 std::move(frameLook)};
  }
  painter.drawImage(QPointF(0, 0), made_->marked);
}
