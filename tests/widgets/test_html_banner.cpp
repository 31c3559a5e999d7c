// The HTML banner renders the program's banner texts with their pictures and
// reports link clicks without opening anything.
#include "widgets/html_banner.h"
#include "widgets/picture_container.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

using widgets::HtmlBanner;
using widgets::PictureContainer;

namespace {

struct BannerText {
    const char* name;
    const char* html;
    QStringList anchors;
};

const BannerText kTexts[] = {
    {"guidance",
     "<P align=\"center\"><FONT color=\"#FFFFFF\">Marque os valores conhecidos com <IMG src=\"Checkbox\" width=\"20\" "
     "height=\"20\">.<BR>Deixe com <IMG src=\"Checkoff\" width=\"20\" height=\"20\"> os que devem ser calculados.</P>",
     {}},
    {"ready",
     "<P align=\"center\"><FONT color=\"#FFFFFF\">Após digitar os dados clique em <A href=\"calcular\"><IMG "
     "src=\"Calcular\" width=\"40\" height=\"40\"></A></P>",
     {"calcular"}},
    {"too_many",
     "<P align=\"center\"><FONT color=\"#FFFFFF\"><IMG src=\"Alerta\" width=\"40\" height=\"40\">Marque apenas 3 ou 4 "
     "opções</A></P>",
     {}},
    {"done",
     "<P align=\"center\"><FONT color=\"#FFFFFF\">Clique em <A href=\"relatorio\"><IMG src=\"Relatorio\" width=\"40\" "
     "height=\"40\"></A> para mais informações</P>",
     {"relatorio"}},
    {"save",
     "<P align=\"center\"><FONT color=\"#FFFFFF\">Após informar o nome clique em <A href=\"confirmacao\"><IMG "
     "src=\"Confirmacao\" width=\"40\" height=\"40\"></A>para gravar os dados (preenchimento opcional)</P>",
     {"confirmacao"}},
};

class BannerTexts : public ::testing::TestWithParam<BannerText> {};

TEST_P(BannerTexts, FindsLinksAndLoadsEveryPictureAtItsSize)
{
    const BannerText& t = GetParam();
    const QString html = QString::fromUtf8(t.html);
    HtmlBanner banner(PictureContainer::bannerPictures());
    banner.resize(330, 65);
    banner.setHtml(html);

    EXPECT_EQ(banner.anchors(), t.anchors);
    for (const QString& href : t.anchors)
        EXPECT_FALSE(banner.anchorRect(href).isEmpty()) << href.toStdString();

    static const QRegularExpression img(QStringLiteral("<IMG src=\"(\\w+)\" width=\"(\\d+)\""));
    int images = 0;
    for (auto it = img.globalMatch(html); it.hasNext(); ++images) {
        const auto m = it.next();
        const QVariant resource = banner.document()->resource(QTextDocument::ImageResource, QUrl(m.captured(1)));
        ASSERT_TRUE(resource.canConvert<QPixmap>()) << m.captured(1).toStdString();
        const QPixmap pixmap = resource.value<QPixmap>();
        EXPECT_FALSE(pixmap.isNull());
        EXPECT_EQ(qRound(pixmap.deviceIndependentSize().width()), m.captured(2).toInt());
    }
    EXPECT_GT(images, 0);
    // The visible text is the banner's words, without markup.
    EXPECT_FALSE(banner.document()->toPlainText().contains(u'<'));
}

INSTANTIATE_TEST_SUITE_P(HtmlBanner, BannerTexts, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

class ShownBanner : public ::testing::Test {
protected:
    void SetUp() override
    {
        banner.resize(330, 65);
        banner.setHtml(QString::fromUtf8(kTexts[1].html));
        banner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&banner));
    }
    HtmlBanner banner{PictureContainer::bannerPictures()};
};

TEST_F(ShownBanner, ClickOnThePictureLinkEmitsItsHref)
{
    QSignalSpy clicked(&banner, &HtmlBanner::anchorClicked);
    const QRect link = banner.anchorRect("calcular");
    ASSERT_FALSE(link.isEmpty());
    EXPECT_GE(link.width(), 40);

    QTest::mouseClick(&banner, Qt::LeftButton, {}, link.center());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toString(), QStringLiteral("calcular"));

    // Clicks beside the link, or dragged off it before release, are no clicks.
    QTest::mouseClick(&banner, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mousePress(&banner, Qt::LeftButton, {}, link.center());
    QTest::mouseRelease(&banner, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ShownBanner, PointerBecomesAHandOverALink)
{
    QTest::mouseMove(&banner, banner.anchorRect("calcular").center());
    EXPECT_EQ(banner.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(&banner, QPoint(3, 3));
    EXPECT_EQ(banner.cursor().shape(), Qt::ArrowCursor);
}

TEST(HtmlBanner, DrawsWhiteTextAndThePictureOverTheStripColour)
{
    // The banner paints no ground of its own: the strip behind it shows through.
    const QColor strip(0x41, 0x69, 0xE1);
    QWidget panel;
    panel.setAutoFillBackground(true);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, strip);
    panel.setPalette(palette);
    panel.resize(330, 65);
    auto* banner = new HtmlBanner(PictureContainer::bannerPictures(), &panel);
    banner->setGeometry(0, 0, 330, 65);
    banner->setHtml(QString::fromUtf8(kTexts[1].html));
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));

    const QImage image = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QColor(image.pixel(1, 1)), strip);
    const QRect link = banner->anchorRect("calcular");
    EXPECT_NE(QColor(image.pixel(link.center())), strip);  // the calculator
    int white = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < link.left(); ++x)
            white += QColor(image.pixel(x, y)).lightness() > 240;
    EXPECT_GT(white, 50);  // the words before the picture
}

TEST(HtmlBanner, BoldWidensTheTextAndWrappingFollowsTheWidth)
{
    HtmlBanner banner(PictureContainer::bannerPictures());
    banner.setHtml(QString::fromUtf8(kTexts[2].html));
    const qreal normal = banner.document()->idealWidth();
    banner.setBold(true);
    EXPECT_TRUE(banner.isBold());
    EXPECT_GT(banner.document()->idealWidth(), normal);
    EXPECT_EQ(banner.html(), QString::fromUtf8(kTexts[2].html));

    EXPECT_GT(banner.heightForWidth(120), banner.heightForWidth(600));
}

} // namespace
