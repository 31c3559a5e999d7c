// The picture containers know every picture the window asks for, in both
// looks, and image buttons draw them.
#include "widgets/image_button.h"
#include "widgets/picture_container.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using widgets::ImageButton;
using widgets::PictureContainer;

namespace {

// Share of pixels that are not fully transparent.
double coverage(const QPixmap& pixmap)
{
    // Converting to ARGB32 gives every source format an alpha channel, so a pixmap without
    // transparency counts as fully painted.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    qsizetype painted = 0;
    // Counts pixels with any alpha at all; a half-transparent antialiased edge counts the same as
    // a solid one.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0;
    // For a pixmap with no pixels both sides are zero and the share is NaN, which fails any
    // EXPECT_GT that follows.
    return double(painted) / double(image.width() * image.height());
}

// Each name is checked both as written and with _B appended, the dark look, and the two drawings
// must differ.
const char* const kMenuPictures[] = {
    "Financiamento", "Financiamento_SAC", "Investimento", "Definicoes", "Manual", "Informacoes",
    "btBack", "btSalvar", "btLer", "btLimpar", "btAnalisar", "btToFit", "btToWidth", "bt100",
    "btZoomIn", "btZoomOut", "btPDF", "btXLS", "btPrint", "btUndo", "btConfirmar", "btAnalise",
};

const char* const kBannerPictures[] = {
    "Calcular", "Relatorio", "Confirmacao", "Alerta", "Undo", "Checkbox", "Checkoff", "Logo", "Logo_B",
};

TEST(PictureContainer, MenuPicturesHaveBothLooksDrawn)
{
    PictureContainer* menu = PictureContainer::menuPictures();
    for (const char* name : kMenuPictures) {
        for (const QString& variant : {QString::fromLatin1(name), QString::fromLatin1(name) + "_B"}) {
            ASSERT_TRUE(menu->contains(variant)) << variant.toStdString();
            const QPixmap pixmap = menu->pixmap(variant, QSize(50, 50));
            ASSERT_FALSE(pixmap.isNull()) << variant.toStdString();
            // More than a fifth of the 50 × 50 square, 500 of its 2500 pixels, must be painted, so
            // a nearly empty drawing fails.
            EXPECT_GT(coverage(pixmap), 0.2) << variant.toStdString();
        }
        // The dark variant is a drawing of its own, not the light one again.
        EXPECT_NE(menu->pixmap(name, QSize(50, 50)).toImage(),
                  menu->pixmap(QString::fromLatin1(name) + "_B", QSize(50, 50)).toImage())
            << name;
    }
}

TEST(PictureContainer, BannerPicturesAreDrawn)
{
    PictureContainer* banner = PictureContainer::bannerPictures();
    for (const char* name : kBannerPictures) {
        ASSERT_TRUE(banner->contains(name)) << name;
        const QPixmap pixmap = banner->pixmap(name, QSize(40, 40));
        ASSERT_FALSE(pixmap.isNull()) << name;
        // Banner pictures need only a tenth: 160 of the 1600 pixels of 40 × 40.
        EXPECT_GT(coverage(pixmap), 0.1) << name;
    }
}

TEST(PictureContainer, DrawsAtThePixelRatioAndKeepsTheShape)
{
    PictureContainer* banner = PictureContainer::bannerPictures();
    // A ratio of 2 doubles the device pixels, 40 × 40 becoming 80 × 80, while the
    // device-independent size stays 40 × 40.
    const QPixmap sharp = banner->pixmap("Calcular", QSize(40, 40), 2.0);
    EXPECT_EQ(sharp.size(), QSize(80, 80));
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(40, 40));

    // The wide logo in a square keeps its proportions: rows above and below stay empty.
    const QImage logo = banner->pixmap("Logo", QSize(100, 100)).toImage();
    // Rows 5 and 95 of the 100-pixel square lie in the margins a wide picture leaves when it keeps
    // its proportions.
    EXPECT_EQ(qAlpha(logo.pixel(50, 5)), 0);
    EXPECT_EQ(qAlpha(logo.pixel(50, 95)), 0);
}

TEST(PictureContainer, UnknownNamesGiveNothing)
{
    PictureContainer pictures;
    // A name whose file cannot be loaded is still known, yet gives a null pixmap, the same as a
    // name never added.
    pictures.add("Broken", ":/icons/does-not-exist.svg");
    EXPECT_TRUE(pictures.contains("Broken"));
    EXPECT_TRUE(pictures.pixmap("Broken", QSize(20, 20)).isNull());
    EXPECT_FALSE(pictures.contains("Nothing"));
    EXPECT_TRUE(pictures.pixmap("Nothing", QSize(20, 20)).isNull());
    // A zero size gives a null pixmap even for a known picture.
    EXPECT_TRUE(PictureContainer::menuPictures()->pixmap("btBack", QSize(0, 0)).isNull());
}

TEST(ImageButton, SwitchesToTheDarkPictureAndClicks)
{
    ImageButton button(PictureContainer::menuPictures(), "btBack");
    button.resize(50, 50);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    const QImage light = button.grab().toImage();

    // Switching the name redraws the button, so the two grabs must differ, light against dark.
    button.setPictureName("btBack_B");
    EXPECT_EQ(button.pictureName(), QStringLiteral("btBack_B"));
    const QImage dark = button.grab().toImage();
    EXPECT_NE(light, dark);

    QSignalSpy clicked(&button, &ImageButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);

    // Disabled: the same picture, faded, and clicks are ignored.
    button.setEnabled(false);
    // Disabling changes the drawing, and a click then leaves the count at one.
    EXPECT_NE(button.grab().toImage(), dark);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
