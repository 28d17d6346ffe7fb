// Drawing primitives onto a QPainter target.
#include "kit/detail/kit_painter_device.h"

#include "kit/detail/kit_qt_text.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Converts frame points into device pixels. resize(0) keeps the polygon's storage, so the buffer
// is reused call after call.
void ToPixels(const KitGrState& state, const QPaintDevice* device, const std::vector<KitGrPoint>& points,
              QPolygonF& polygon)
{
    polygon.resize(0);
    polygon.reserve(static_cast<qsizetype>(points.size()));
    const int width = device->width();
    const int height = device->height();
    for (const KitGrPoint& p : points) {
        KitGrPoint q = KitGrToPixels(state.frame, width, height, p);
        polygon.append(QPointF(q.x, q.y));
    }
}

// The drawing area, cut down to the clip rectangle when one is set.
QRectF ClipRect(const KitGrState& state, const QPaintDevice* device)
{
    const KitGrFrame& f = state.frame;
    int w = device->width();
    int h = device->height();
    // Frame area fractions scale to the last pixel index, with y flipped because pixel rows grow
    // downward. For example, a full area on a device 101 pixels high runs from row 100 up to row
    // 0.
    QRectF area(QPointF(f.area[0] * (w - 1), (1 - f.area[3]) * (h - 1)),
                QPointF(f.area[2] * (w - 1), (1 - f.area[1]) * (h - 1)));
    // The half-pixel margin keeps the edge pixels whole. For example, x from 0 to 400 becomes -0.5
    // to 400.5.
    area = area.normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
    if (!f.clipped)
        return area;
    KitGrPoint a = KitGrToPixels(f, w, h, {f.clip[0], f.clip[1]});
    KitGrPoint b = KitGrToPixels(f, w, h, {f.clip[2], f.clip[3]});
    QRectF clip = QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
    return area.intersected(clip);
}

} // namespace

QFont KitGrFont(const KitGrState& state, int targetHeight)
{
    static const char* const families[] = {"DejaVu Sans", "DejaVu Sans", "DejaVu Serif", "DejaVu Sans",
                                           "DejaVu Sans Mono"};
    // Family 1-4 selects entries 1-4 of the table, and anything else falls back to 1, so entry 0
    // is never used.
    int family = state.fontFamily >= 1 && state.fontFamily <= 4 ? state.fontFamily : 1;
    QFont font(families[family]);
    double areaHeight = std::fabs(state.frame.area[3] - state.frame.area[1]) * targetHeight;
    // The pixel size is the character height times the area's height in pixels, at least 1. For
    // example, 0.02 of a full 600-pixel height gives 12 px.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(state.charHeight * areaHeight))));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

double KitGrDigitAdvance(const QFont& font)
{
    QFontMetricsF metrics(font);
    // The average advance of one digit.
    return metrics.horizontalAdvance(QStringLiteral("0123456789")) / 10;
}

KitPainterDevice::KitPainterDevice(QPaintDevice* device, bool raster) : device_(device), raster_(raster) {}

KitPainterDevice::~KitPainterDevice()
{
    if (painter_.isActive())
        painter_.end();
}

// Begins painting on first use. The pen, brush, composition mode and clip are set again only when
// they differ from the cached ones. Calls that change the pen behind the cache reset penSet_ so
// the next call restores it.
QPainter& KitPainterDevice::Prepare(const KitGrState& state)
{
    if (!painter_.isActive()) {
        painter_.begin(device_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, false);
        penSet_ = false;
        clipSet_ = false;
    }
    QRgb rgb = state.rgb & 0xFFFFFF;
    // XOR is used only on raster devices.
    const bool xorMode = state.xorMode && raster_;
    if (xorMode) {
        // Against the background the figure shows in the wanted colour; one wanted in the
        // background's own colour inverts what it crosses, so that it still shows.
        rgb ^= background_;
        if (rgb == 0)
            rgb = 0xFFFFFF;
    }
    if (!penSet_ || rgb != penRgb_ || xorMode != penXor_ || lineWidth_ != penWidth_) {
        painter_.setCompositionMode(xorMode ? QPainter::RasterOp_SourceXorDestination
                                            : QPainter::CompositionMode_SourceOver);
        QColor colour(rgb);
        QPen pen(colour);
        pen.setWidthF(lineWidth_);
        pen.setCosmetic(lineWidth_ == 0);
        painter_.setPen(pen);
        painter_.setBrush(colour);
        penSet_ = true;
        penRgb_ = rgb;
        penXor_ = xorMode;
        penWidth_ = lineWidth_;
    }
    // The clip is recomputed on every call because the frame may change; Qt's clip is reset only
    // when a corner moves.
    const QRectF clip = ClipRect(state, device_);
    const double corners[4] = {clip.left(), clip.top(), clip.right(), clip.bottom()};
    if (!clipSet_ || !std::equal(std::begin(corners), std::end(corners), std::begin(clip_))) {
        painter_.setClipRect(clip);
        std::copy(std::begin(corners), std::end(corners), std::begin(clip_));
        clipSet_ = true;
    }
    return painter_;
}

void KitPainterDevice::Polyline(const KitGrState& state, const std::vector<KitGrPoint>& points)
{
    if (points.empty())
        return;
    QPainter& p = Prepare(state);
    ToPixels(state, device_, points, pixels_);
    // A single point is drawn as a point, because a one-point polyline draws nothing.
    if (pixels_.size() == 1)
        p.drawPoint(pixels_.front());
    else
        p.drawPolyline(pixels_);
}

void KitPainterDevice::Fill(const KitGrState& state, const std::vector<KitGrPoint>& points)
{
    if (points.size() < 3)
        return;
    QPainter& p = Prepare(state);
    // Drops the pen so only the brush fills; clearing penSet_ makes the next Prepare restore the
    // pen.
    p.setPen(Qt::NoPen);
    penSet_ = false;
    ToPixels(state, device_, points, pixels_);
    p.drawPolygon(pixels_);
}

void KitPainterDevice::Text(const KitGrState& state, KitGrPoint at, const std::string& text)
{
    QPainter& p = Prepare(state);
    QFont font = KitGrFont(state, device_->height());
    p.setFont(font);
    QFontMetricsF metrics(font, device_);
    // The height sets the font's size and the character width its horizontal scale:
    // a digit advances by the width asked for, as the callers lay out their labels.
    const double wanted =
        state.charWidth * std::fabs(state.frame.area[2] - state.frame.area[0]) * device_->width();
    const double natural = KitGrDigitAdvance(font);
    const double stretch = wanted > 0 && natural > 0 ? wanted / natural : 1.0;
    QString shown = KitText(text);
    double width = metrics.horizontalAdvance(shown);
    // Justify 1 centres the text on the anchor, 2 ends it there, and any other value starts it
    // there.
    double dx = state.justify == 1 ? -width / 2 : state.justify == 2 ? -width : 0.0;
    // Moves the baseline down by half of ascent minus descent, so the text sits centred vertically
    // on the anchor.
    double dy = (metrics.ascent() - metrics.descent()) / 2;
    KitGrPoint anchor = KitGrToPixels(state.frame, device_->width(), device_->height(), at);
    p.save();
    p.translate(anchor.x, anchor.y);
    // The angle is negated because pixel y grows downward, so a positive angle turns the text
    // counter-clockwise on screen.
    p.rotate(-state.angle);
    // The offsets are in unstretched units and are scaled along with the text, so justification
    // still holds. For example, 8 px wanted against 6 px natural gives a stretch of about 1.33.
    p.scale(stretch, 1);
    p.drawText(QPointF(dx, dy), shown);
    p.restore();
}

void KitPainterDevice::Cells(const KitGrState& state, KitGrPoint a, KitGrPoint b, int nx, int ny,
                             const std::vector<std::uint32_t>& argb)
{
    // Needs at least one cell each way and at least nx times ny values, laid out row by row;
    // otherwise nothing is drawn.
    if (nx < 1 || ny < 1 || argb.size() < static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny))
        return;
    KitGrPoint pa = KitGrToPixels(state.frame, device_->width(), device_->height(), a);
    KitGrPoint pb = KitGrToPixels(state.frame, device_->width(), device_->height(), b);
    const QImage cells(reinterpret_cast<const uchar*>(argb.data()), nx, ny, nx * 4, QImage::Format_ARGB32);
    // Row 0 belongs at a's edge, which need not be the top one.
    const QImage placed = cells.mirrored(pa.x > pb.x, pa.y > pb.y);
    QPainter& p = Prepare(state);
    // Cells are always drawn over, even in XOR mode. Clearing penSet_ makes the next Prepare set
    // the composition mode again, and smoothing is off so each cell stays a sharp block.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    penSet_ = false;
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRectF(QPointF(pa.x, pa.y), QPointF(pb.x, pb.y)).normalized(), placed);
}

void KitPainterDevice::Clear(const KitGrState&, std::uint32_t rgb)
{
    // Records the background that XOR drawing works against.
    background_ = rgb & 0xFFFFFF;
    if (!painter_.isActive())
        painter_.begin(device_);
    // Fills the whole device, ignoring the clip and the frame area, and replaces pixels outright.
    // Both caches are reset so the next Prepare sets the pen and clip again.
    painter_.setClipping(false);
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    penSet_ = false;
    clipSet_ = false;
    painter_.fillRect(QRect(0, 0, device_->width(), device_->height()), QColor(QRgb(rgb & 0xFFFFFF)));
}

void KitPainterDevice::Flush()
{
    if (!painter_.isActive())
        return;
    // After ending, the next drawing begins painting afresh through Prepare; the flushed_ callback
    // runs only when one is set.
    painter_.end();
    if (flushed_)
        flushed_();
}

bool KitPainterDevice::End()
{
    // True when no painting is active, or when ending it succeeds.
    return !painter_.isActive() || painter_.end();
}

int KitPainterDevice::Width() const
{
    return device_->width();
}

int KitPainterDevice::Height() const
{
    return device_->height();
}
