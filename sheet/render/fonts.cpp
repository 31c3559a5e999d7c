#include "fonts.h"
#include <QFontDatabase>
#include <QHash>
#include <QPaintDevice>
#include <QRawFont>
#include <mutex>

namespace sheet::render {

namespace {

// Measures are taken at this pixel size and scaled: design metrics are
// linear, and a large size keeps rounding out of them.
constexpr double kReferencePixels = 1000.0;

QString substitute(const QString& family)
{
    // Metric-compatible replacements shipped with common Linux systems.
    static const QHash<QString, QStringList> replacements = {
        {QStringLiteral("calibri"), {QStringLiteral("Carlito")}},
        {QStringLiteral("cambria"), {QStringLiteral("Caladea")}},
        {QStringLiteral("arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
        {QStringLiteral("helvetica"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
        {QStringLiteral("times new roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")}},
        {QStringLiteral("courier new"), {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")}},
    };
    if (QFontDatabase::hasFamily(family))
        return family;
    for (const QString& r : replacements.value(family.toLower()))
        if (QFontDatabase::hasFamily(r))
            return r;
    return family;  // the system's own fallback takes over
}

} // namespace

QString drawnFamily(const QString& family)
{
    static std::mutex mutex;
    static QHash<QString, QString> cache;
    const QString key = family.isEmpty() ? QStringLiteral("Calibri") : family;
    std::lock_guard lock(mutex);
    auto it = cache.constFind(key);
    if (it == cache.constEnd())
        it = cache.insert(key, substitute(key));
    return *it;
}

// Text sits in cells as spreadsheet programs place it: below the font's
// typographic ascender (hhea; for Calibri 0.75 em, where Qt's ascent is the
// Windows one, 0.95 em) and above its Windows descent.
struct Fonts::Face {
    explicit Face(const QFont& f) : metrics(f)
    {
        ascent = metrics.ascent();
        const QRawFont raw = QRawFont::fromFont(f);
        const QByteArray hhea = raw.fontTable("hhea");
        const double upem = raw.unitsPerEm();
        if (hhea.size() >= 6 && upem > 0) {
            const auto ascender = static_cast<qint16>((static_cast<uchar>(hhea[4]) << 8) | static_cast<uchar>(hhea[5]));
            if (ascender > 0)
                ascent = ascender / upem * kReferencePixels;
        }
    }
    // The width of a text at the reference size. Cells are neither kerned
    // nor shaped, so a text is as wide as its characters one by one; each
    // character is measured once. Pairs of surrogates, marks and control
    // characters go to Qt whole.
    double width(QStringView text)
    {
        double w = 0;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u < 0x20 || c.isSurrogate() || c.isMark())
                return metrics.horizontalAdvance(text.toString());
            auto it = advances.find(u);
            if (it == advances.end())
                it = advances.emplace(u, metrics.horizontalAdvance(QString(c))).first;
            w += it->second;
        }
        return w;
    }

    QFontMetricsF metrics;
    double ascent = 0;
    std::unordered_map<char16_t, double> advances;
};

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

namespace {

QFont baseFont(const FontSpec& spec)
{
    QFont f(drawnFamily(spec.family));
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    f.setStrikeOut(spec.strikeOut);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Cells are not kerned, and without shaping no ligature hides its
    // letters from the text a PDF reader extracts.
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

QString faceKey(const FontSpec& spec)
{
    return spec.family.toLower() + (spec.bold ? QLatin1Char('b') : QLatin1Char('-')) +
           (spec.italic ? QLatin1Char('i') : QLatin1Char('-'));
}

bool sameFont(const FontSpec& a, const FontSpec& b)
{
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
           a.strikeOut == b.strikeOut && a.family.compare(b.family, Qt::CaseInsensitive) == 0;
}

} // namespace

Fonts::Face& Fonts::face(const FontSpec& spec) const
{
    // Cells ask for the same face many times in a row.
    if (last_ && last_->bold == spec.bold && last_->italic == spec.italic &&
        last_->family.compare(spec.family, Qt::CaseInsensitive) == 0)
        return *last_->face;
    const QString key = faceKey(spec);
    auto it = faces_.find(key);
    if (it == faces_.end()) {
        QFont f = baseFont(spec);
        f.setUnderline(false);
        f.setStrikeOut(false);
        f.setPixelSize(static_cast<int>(kReferencePixels));
        it = faces_.emplace(key, std::make_unique<Face>(f)).first;
    }
    last_ = LastFace{spec.family, spec.bold, spec.italic, it->second.get()};
    return *it->second;
}

const QFont& Fonts::paintFont(const FontSpec& spec, const QPaintDevice* device) const
{
    const int dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 72;
    if (lastPaint_ && lastPaint_->dpi == dpi && sameFont(lastPaint_->spec, spec))
        return *lastPaint_->font;
    const QString key = faceKey(spec) + (spec.underline ? u'u' : u'-') + (spec.strikeOut ? u's' : u'-') +
                        QString::number(spec.size) + u'@' + QString::number(dpi);
    auto it = paintFonts_.find(key);
    if (it == paintFonts_.end()) {
        QFont f = baseFont(spec);
        f.setPointSizeF(std::max(spec.size, 0.1) * 72.0 / dpi);
        it = paintFonts_.emplace(key, f).first;
    }
    lastPaint_ = LastPaintFont{spec, dpi, &it->second};
    return it->second;
}

double Fonts::width(const FontSpec& spec, QStringView text) const
{
    if (text.isEmpty())
        return 0;
    return face(spec).width(text) * spec.size / kReferencePixels;
}

double Fonts::ascent(const FontSpec& spec) const
{
    return face(spec).ascent * spec.size / kReferencePixels;
}

double Fonts::descent(const FontSpec& spec) const
{
    return face(spec).metrics.descent() * spec.size / kReferencePixels;
}

} // namespace sheet::render
