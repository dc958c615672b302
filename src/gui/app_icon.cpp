#include "gui/app_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tessaron {

QPixmap TessaronIconPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;

    QLinearGradient tile(0, 0, 0, s);
    tile.setColorAt(0, QColor(0x1f, 0x8a, 0x9e));
    tile.setColorAt(1, QColor(0x12, 0x4e, 0x78));
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.2, s * 0.2);
    p.fillPath(rounded, tile);

    // A start bit, data bits and a stop bit: the shape of one serial character.
    const qreal y0 = s * 0.62, y1 = s * 0.34;
    const qreal xs[] = {0.14, 0.26, 0.38, 0.5, 0.62, 0.74, 0.86};
    const bool high[] = {true, false, true, true, false, true};
    QPainterPath wave;
    wave.moveTo(s * xs[0], y1);
    for (int i = 0; i < 6; ++i) {
        const qreal y = high[i] ? y1 : y0;
        if (i > 0 && high[i] != high[i - 1]) wave.lineTo(s * xs[i], y);
        wave.lineTo(s * xs[i + 1], y);
    }
    QPen pen(Qt::white, qMax<qreal>(1.5, s * 0.07), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.drawPath(wave);

    // Three field dots under the pulse train.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xc8, 0x57));
    const qreal r = s * 0.055;
    for (qreal x : {0.34, 0.5, 0.66}) p.drawEllipse(QPointF(s * x, s * 0.8), r, r);
    return pixmap;
}

QIcon TessaronIcon() {
    QIcon icon;
    for (int size : {16, 22, 32, 48, 64, 128, 256}) icon.addPixmap(TessaronIconPixmap(size));
    return icon;
}

}  // namespace tessaron
