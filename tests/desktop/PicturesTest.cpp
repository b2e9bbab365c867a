#include "desktop/Pictures.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr Picture kPictures[] = {Picture::Input,   Picture::Receive, Picture::Send,
                                 Picture::Settings, Picture::StatusReport, Picture::Archive,
                                 Picture::Restore,  Picture::Compact, Picture::Program};

// Each picture at the toolbar's size, enabled and disabled: drawn on a clear background (a pixmap
// made but not cleared shows whatever its memory held), and grey when disabled.
TEST(PicturesTest, DrawnOnAClearBackgroundAndGreyWhenDisabled) {
    for (const Picture picture : kPictures) {
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            SCOPED_TRACE(testing::Message() << "picture " << int(picture) << ", mode " << int(mode));
            const QImage image = pictureIcon(picture).pixmap(QSize(32, 32), mode).toImage();
            ASSERT_EQ(image.size(), QSize(32, 32));
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
            int drawn = 0;
            int coloured = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    drawn += c.alpha() == 255;
                    coloured += c.alpha() == 255 && c.hsvSaturation() > 40;
                }
            EXPECT_GT(drawn, 100);
            EXPECT_EQ(coloured > 0, mode == QIcon::Normal);
        }
    }
}

} // namespace
