// The icon file that menus and docks show against the icon the program paints for its windows.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdlib>

#include "gui/app_icon.h"

namespace tessaron {
namespace {

QImage RenderedFile(int size) {
    QSvgRenderer renderer{QStringLiteral(TESSARON_ICON_FILE)};
    EXPECT_TRUE(renderer.isValid());
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Pixels whose colour or opacity differs by more than anti-aliasing explains.
double DifferentShare(const QImage& a, const QImage& b) {
    int different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int worst = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (worst > 64) ++different;
        }
    }
    return double(different) / (a.width() * a.height());
}

TEST(IconFile, DrawsWhatTheProgramPaints) {
    for (int size : {48, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage painted =
            TessaronIconPixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage file = RenderedFile(size);
        ASSERT_EQ(painted.size(), file.size());
        EXPECT_LT(DifferentShare(painted, file), 0.005);
    }
}

// The comparison itself tells a different drawing apart: the file against a shifted copy of
// the painted icon, as if the pulse train or the dots had moved by a few pixels.
TEST(IconFile, ComparisonSeesAMovedDrawing) {
    const QImage painted =
        TessaronIconPixmap(128).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage shifted(painted.size(), painted.format());
    shifted.fill(Qt::transparent);
    QPainter(&shifted).drawImage(QPoint(0, 4), painted);
    EXPECT_GT(DifferentShare(RenderedFile(128), shifted), 0.02);
}

}  // namespace
}  // namespace tessaron
