/*
 * Turns a Workbook model into the bytes of an .xlsx package in two passes: libxlsxwriter builds
 * the package from the model, and what it cannot express is gathered in an xlsxpatch::PackagePatch
 * that is applied to the zipped bytes afterwards. Writer holds the model, the lxw_workbook and
 * pools that keep converted strings and arrays alive until workbook_close. Its write goes sheet by
 * sheet (columns, rows, merges, cells, conditional formats, page setup, charts), then handles
 * visibility, defined names, named styles, calc and theme settings and document properties. Cell
 * formats are made on first use and cached by model index. saveXlsx puts the result on disk
 * through QSaveFile.
 */
#include "writer.h"
#include "c_numeric_locale.h"
#include "package_patch.h"
#include "zip_archive.h"
#include "sheet/model/units.h"
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <xlsxwriter.h>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <deque>

namespace sheet {

namespace {

// libxlsxwriter keeps pointers to the strings it is given until the workbook
// is closed, so every converted string lives here until then.
class Utf8Pool {
public:
    // Returns a pointer into the pool's own copy of the UTF-8 bytes, valid for as long as this
    // pool lives.
    const char* operator()(const QString& s)
    {
        // A deque, unlike a vector, never moves its existing elements on push_back, so every
        // pointer handed out earlier stays valid as more strings are added.
        pool_.push_back(s.toUtf8());
        return pool_.back().constData();
    }

private:
    // Grows for the whole write and is only released with the Writer, after workbook_close has
    // used the strings.
    std::deque<QByteArray> pool_;
};


// Maps each model border style one to one onto libxlsxwriter's constant; a value outside the enum
// gives no border.
uint8_t lxwBorder(BorderStyle s)
{
    switch (s) {
    case BorderStyle::None: return LXW_BORDER_NONE;
    case BorderStyle::Thin: return LXW_BORDER_THIN;
    case BorderStyle::Medium: return LXW_BORDER_MEDIUM;
    case BorderStyle::Thick: return LXW_BORDER_THICK;
    case BorderStyle::Dashed: return LXW_BORDER_DASHED;
    case BorderStyle::Dotted: return LXW_BORDER_DOTTED;
    case BorderStyle::Double: return LXW_BORDER_DOUBLE;
    case BorderStyle::Hair: return LXW_BORDER_HAIR;
    case BorderStyle::MediumDashed: return LXW_BORDER_MEDIUM_DASHED;
    case BorderStyle::DashDot: return LXW_BORDER_DASH_DOT;
    case BorderStyle::MediumDashDot: return LXW_BORDER_MEDIUM_DASH_DOT;
    case BorderStyle::DashDotDot: return LXW_BORDER_DASH_DOT_DOT;
    case BorderStyle::MediumDashDotDot: return LXW_BORDER_MEDIUM_DASH_DOT_DOT;
    case BorderStyle::SlantDashDot: return LXW_BORDER_SLANT_DASH_DOT;
    }
    // Reached only for a value outside the listed enumerators.
    return LXW_BORDER_NONE;
}

// Maps each model fill pattern onto libxlsxwriter's constant; a value outside the enum falls back
// to solid.
uint8_t lxwPattern(FillPattern p)
{
    switch (p) {
    case FillPattern::None: return LXW_PATTERN_NONE;
    case FillPattern::Solid: return LXW_PATTERN_SOLID;
    case FillPattern::DarkGray: return LXW_PATTERN_DARK_GRAY;
    case FillPattern::MediumGray: return LXW_PATTERN_MEDIUM_GRAY;
    case FillPattern::LightGray: return LXW_PATTERN_LIGHT_GRAY;
    case FillPattern::Gray125: return LXW_PATTERN_GRAY_125;
    case FillPattern::Gray0625: return LXW_PATTERN_GRAY_0625;
    case FillPattern::DarkHorizontal: return LXW_PATTERN_DARK_HORIZONTAL;
    case FillPattern::DarkVertical: return LXW_PATTERN_DARK_VERTICAL;
    case FillPattern::DarkDown: return LXW_PATTERN_DARK_DOWN;
    case FillPattern::DarkUp: return LXW_PATTERN_DARK_UP;
    case FillPattern::DarkGrid: return LXW_PATTERN_DARK_GRID;
    case FillPattern::DarkTrellis: return LXW_PATTERN_DARK_TRELLIS;
    case FillPattern::LightHorizontal: return LXW_PATTERN_LIGHT_HORIZONTAL;
    case FillPattern::LightVertical: return LXW_PATTERN_LIGHT_VERTICAL;
    case FillPattern::LightDown: return LXW_PATTERN_LIGHT_DOWN;
    case FillPattern::LightUp: return LXW_PATTERN_LIGHT_UP;
    case FillPattern::LightGrid: return LXW_PATTERN_LIGHT_GRID;
    case FillPattern::LightTrellis: return LXW_PATTERN_LIGHT_TRELLIS;
    }
    return LXW_PATTERN_SOLID;
}

// General means no explicit alignment, so it maps to LXW_ALIGN_NONE and no horizontal alignment is
// written.
uint8_t lxwHAlign(HAlign a)
{
    switch (a) {
    case HAlign::General: return LXW_ALIGN_NONE;
    case HAlign::Left: return LXW_ALIGN_LEFT;
    case HAlign::Center: return LXW_ALIGN_CENTER;
    case HAlign::Right: return LXW_ALIGN_RIGHT;
    case HAlign::Fill: return LXW_ALIGN_FILL;
    case HAlign::Justify: return LXW_ALIGN_JUSTIFY;
    case HAlign::CenterAcross: return LXW_ALIGN_CENTER_ACROSS;
    case HAlign::Distributed: return LXW_ALIGN_DISTRIBUTED;
    }
    return LXW_ALIGN_NONE;
}

// Bottom is the default and maps to the library's bottom constant; applyFormat only calls this for
// other values.
uint8_t lxwVAlign(VAlign a)
{
    switch (a) {
    case VAlign::Bottom: return LXW_ALIGN_VERTICAL_BOTTOM;
    case VAlign::Top: return LXW_ALIGN_VERTICAL_TOP;
    case VAlign::Center: return LXW_ALIGN_VERTICAL_CENTER;
    case VAlign::Justify: return LXW_ALIGN_VERTICAL_JUSTIFY;
    case VAlign::Distributed: return LXW_ALIGN_VERTICAL_DISTRIBUTED;
    }
    return LXW_ALIGN_VERTICAL_BOTTOM;
}

// The file's rotation code (0..90 up, 91..180 down, 255 stacked) in
// libxlsxwriter's terms (-90..90, 270 stacked).
int lxwRotation(int rotation)
{
    // Examples: 255 gives 270 (stacked); 135 gives -45; 90 stays 90; anything else above 180 and
    // any negative value fall through to the clamp, so 200 gives 90 and -5 gives 0.
    if (rotation == 255)
        return 270;
    // The downward range 91..180 becomes -1..-90.
    if (rotation > 90 && rotation <= 180)
        return -(rotation - 90);
    return std::clamp(rotation, 0, 90);
}

// Writes one model Workbook into one lxw_workbook; the object must live until workbook_close has
// returned, because it owns every string and array handed to the library.
class Writer {
public:
    // Both references are kept as given; the model must outlive the Writer.
    Writer(const Workbook& wb, lxw_workbook* out) : wb_(wb), out_(out) {}

    // Fills `patch` with what the sheet parts, styles and drawings need afterwards; returns false
    // with `error` set at the first failure.
    bool write(xlsxpatch::PackagePatch& patch, QString* error);

private:
    lxw_format* cellFormat(int index);
    lxw_format* conditionalFormat(int index);
    void applyFormat(lxw_format* f, const CellFormat& cf, bool differential);
    bool writeSheet(int index, lxw_worksheet* ws, xlsxpatch::SheetPatch& patch, std::vector<const Chart*>& charts,
                    QString* error);
    bool writeCell(lxw_worksheet* ws, int r, int c, const Cell& cell, xlsxpatch::SheetPatch& patch);
    void writePageSetup(const Worksheet& sheet, lxw_worksheet* ws, xlsxpatch::SheetPatch& patch);
    bool writeChart(const Worksheet& sheet, const Chart& chart, lxw_worksheet* ws, QString* error);
    lxw_chart_font chartFont(const ChartFont& f) const;
    // Resolves theme colours to plain RGB, since libxlsxwriter only writes RGB.
    lxw_color_t color(const Color& c) const;

    // Model being written; only read.
    const Workbook& wb_;
    // Owned by the caller, which closes it after write.
    lxw_workbook* out_;
    Utf8Pool utf8_;
    // One lazily made lxw_format per entry of wb_.formats, used for cells and merges; null until
    // first needed.
    std::vector<lxw_format*> formats_;
    // Same indexing as formats_, but built as differential formats for conditional formatting, so
    // one model format can appear in both caches differently.
    std::vector<lxw_format*> dxfs_;
    // Chart point and fill structs handed to libxlsxwriter by address; deques keep each address
    // fixed while more are appended.
    std::deque<lxw_chart_point> points_;
    std::deque<lxw_chart_fill> fills_;
    // Null-terminated pointer lists, one per series with point fills.
    std::deque<std::vector<lxw_chart_point*>> pointLists_;
    // Zero-terminated page-break lists, one per sheet that has breaks, kept here so the arrays
    // outlive the calls that receive them.
    std::deque<std::vector<lxw_row_t>> rowBreaks_;
    std::deque<std::vector<lxw_col_t>> colBreaks_;
};

// libxlsxwriter writes colours as RGB: a theme colour as the workbook's
// theme gives it.
lxw_color_t Writer::color(const Color& c) const
{
    // Only the low 24 bits are kept, so any alpha or flag byte above them is dropped.
    const uint32_t rgb =
        (c.kind == Color::Kind::Theme ? resolveThemeColor(wb_.theme, c.theme, c.tint) : c.rgb) & 0xFFFFFFu;
    // libxlsxwriter does not take a plain 0 as a set colour, so pure black is passed as its own
    // black constant.
    return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;
}

// With `differential` false every set property of `cf` goes into `f`; with it true (conditional
// formats) the font name and size are only written when they differ from a default CellFormat, so
// the rule does not override the cell's own font.
void Writer::applyFormat(lxw_format* f, const CellFormat& cf, bool differential)
{
    // A default-constructed format is the reference for what counts as changed.
    const CellFormat def;
    if (!differential || cf.font.name != def.font.name)
        format_set_font_name(f, utf8_(cf.font.name));
    if (!differential || cf.font.size != def.font.size)
        format_set_font_size(f, cf.font.size);
    // Bold, italic and underline are only ever switched on; a false value leaves the library
    // default.
    if (cf.font.bold)
        format_set_bold(f);
    if (cf.font.italic)
        format_set_italic(f);
    if (cf.font.underline)
        format_set_underline(f, LXW_UNDERLINE_SINGLE);
    // The theme's dark text colour is what libxlsxwriter writes for a font
    // without a colour (theme="1"), so it stays a theme reference.
    const Color& fc = cf.font.color;
    // Tint must be exactly zero: a tinted theme 1 colour is resolved to RGB like any other.
    const bool darkText = fc.kind == Color::Kind::Theme && fc.theme == 1 && fc.tint == 0.0;
    if (!fc.isAuto() && !darkText)
        format_set_font_color(f, color(fc));
    // A solid fill puts the colour in the background slot, the way libxlsxwriter expects solid
    // fills; other patterns put it in the foreground.
    if (!cf.fill.isAuto() && cf.fillPattern == FillPattern::Solid) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_bg_color(f, color(cf.fill));
    } else if (!cf.fill.isAuto() && cf.fillPattern != FillPattern::None) {
        // A pattern in the fill colour over the background.
        format_set_pattern(f, lxwPattern(cf.fillPattern));
        format_set_fg_color(f, color(cf.fill));
        if (!cf.fillBackground.isAuto())
            format_set_bg_color(f, color(cf.fillBackground));
    }
    // Example: an indent of 300 is written as 250; zero or negative writes none.
    if (cf.indent > 0)
        format_set_indent(f, static_cast<uint8_t>(std::min(cf.indent, 250)));
    // One row per side pairs the model border with libxlsxwriter's setters, so the four sides
    // share one loop.
    const struct {
        const Border& border;
        void (*style)(lxw_format*, uint8_t);
        void (*color)(lxw_format*, lxw_color_t);
    } sides[] = {{cf.left, format_set_left, format_set_left_color},
                 {cf.right, format_set_right, format_set_right_color},
                 {cf.top, format_set_top, format_set_top_color},
                 {cf.bottom, format_set_bottom, format_set_bottom_color}};
    // Sides with no style are skipped, which also means a colour on a side without a style is
    // dropped.
    for (const auto& side : sides) {
        if (side.border.style == BorderStyle::None)
            continue;
        side.style(f, lxwBorder(side.border.style));
        if (!side.border.color.isAuto())
            side.color(f, color(side.border.color));
    }
    // The default number format and an empty one both leave the library's general format.
    if (cf.numberFormat != def.numberFormat && !cf.numberFormat.isEmpty())
        format_set_num_format(f, utf8_(cf.numberFormat));
    // Horizontal and vertical alignment go through the same setter; each call adds its own axis.
    if (cf.hAlign != HAlign::General)
        format_set_align(f, lxwHAlign(cf.hAlign));
    if (cf.vAlign != VAlign::Bottom)
        format_set_align(f, lxwVAlign(cf.vAlign));
    if (cf.wrap)
        format_set_text_wrap(f);
    // The model's file code is converted by lxwRotation first, e.g. 135 is passed as -45.
    if (cf.rotation != 0)
        format_set_rotation(f, static_cast<int16_t>(lxwRotation(cf.rotation)));
}

// Returns the cached lxw_format for a model format index, or null when the cell can use the
// library's default format. An index out of range, including a negative one, falls back to index
// 0. wb_.formats must hold at least entry 0, which is read unconditionally below.
lxw_format* Writer::cellFormat(int index)
{
    if (index <= 0 || index >= static_cast<int>(wb_.formats.size()))
        index = 0;
    // Sized once, on the first call, to the model's format count; later calls only index into it.
    if (formats_.empty())
        formats_.assign(wb_.formats.size(), nullptr);
    // Format 0 left at its default needs no format of its own; passing null keeps cells on the
    // workbook default instead of adding an identical format.
    if (index == 0 && wb_.formats[0] == CellFormat{})
        return nullptr;
    // A reference into the cache, so the assignment below stores the new format for later calls.
    lxw_format*& f = formats_[static_cast<size_t>(index)];
    if (!f) {
        f = workbook_add_format(out_);
        applyFormat(f, wb_.formats[static_cast<size_t>(index)], false);
    }
    return f;
}

// Like cellFormat, but never returns null: a conditional rule always gets a format, even for index
// 0, built as a differential format.
lxw_format* Writer::conditionalFormat(int index)
{
    if (index < 0 || index >= static_cast<int>(wb_.formats.size()))
        index = 0;
    if (dxfs_.empty())
        dxfs_.assign(wb_.formats.size(), nullptr);
    lxw_format*& f = dxfs_[static_cast<size_t>(index)];
    if (!f) {
        f = workbook_add_format(out_);
        applyFormat(f, wb_.formats[static_cast<size_t>(index)], true);
    }
    return f;
}

// Writes one cell through the library call that fits its value, then records in `patch`, keyed by
// the cell's A1 name, what that call cannot store exactly. Returns false only when libxlsxwriter
// reports an error; an empty unformatted cell writes nothing and succeeds.
bool Writer::writeCell(lxw_worksheet* ws, int r, int c, const Cell& cell, xlsxpatch::SheetPatch& patch)
{
    const auto row = static_cast<lxw_row_t>(r);
    const auto col = static_cast<lxw_col_t>(c);
    lxw_format* fmt = cellFormat(cell.format);
    // The A1 name (e.g. row 0, column 2 gives C1) is the key the patch uses to find the cell in
    // the sheet part.
    const QByteArray ref = cellName(r, c).toLatin1();
    lxw_error rc = LXW_NO_ERROR;

    // Values libxlsxwriter has no call for (errors, booleans as formula
    // results, a formula without a cached result) are written as a formula
    // with a text result and fixed in the sheet part afterwards.
    Value value = cell.value;
    // Infinity and NaN have no representation in the file, so they become the #NUM! error and take
    // the error branches below.
    if (const double* d = std::get_if<double>(&value); d && !std::isfinite(*d))
        value = ErrorValue::Num;

    // libxlsxwriter prints numbers with 16 significant digits; a value that
    // needs 17 to come back exactly gets them in the sheet part.
    if (const double* d = std::get_if<double>(&value)) {
        bool ok = false;
        // Example: 0.1 + 0.2 prints as 0.3 with 16 digits, which reads back as a different double,
        // so the 17-digit text 0.30000000000000004 is recorded. The last flag tells the patch
        // whether the cell carries a formula.
        if (QByteArray::number(*d, 'g', 16).toDouble(&ok) != *d)
            patch.cells[ref] = {{}, QByteArray::number(*d, 'g', 17), true, cell.hasFormula()};
    }

    if (cell.hasFormula()) {
        // The model stores formulas without the leading '=', which libxlsxwriter's formula calls
        // take.
        const char* formula = utf8_(QLatin1Char('=') + cell.formula);
        if (const double* d = std::get_if<double>(&value)) {
            rc = worksheet_write_formula_num(ws, row, col, formula, fmt, *d);
        } else if (const QString* s = std::get_if<QString>(&value)) {
            rc = worksheet_write_formula_str(ws, row, col, formula, fmt, utf8_(*s));
        } else if (const bool* b = std::get_if<bool>(&value)) {
            // The empty text result is a placeholder; the patch entry replaces it with a boolean
            // of 1 or 0.
            rc = worksheet_write_formula_str(ws, row, col, formula, fmt, "");
            patch.cells[ref] = {"b", *b ? "1" : "0", true, true};
        } else if (const ErrorValue* e = std::get_if<ErrorValue>(&value)) {
            // The error text from errorText goes into the patch as an error-typed result.
            rc = worksheet_write_formula_str(ws, row, col, formula, fmt, "");
            patch.cells[ref] = {"e", errorText(*e).toLatin1(), true, true};
        } else {
            // No cached value: the patch entry carries no type and no text, so the formula is left
            // without a result.
            rc = worksheet_write_formula_str(ws, row, col, formula, fmt, "");
            patch.cells[ref] = {{}, {}, false, true};
        }
    } else if (const double* d = std::get_if<double>(&value)) {
        rc = worksheet_write_number(ws, row, col, *d, fmt);
    } else if (const QString* s = std::get_if<QString>(&value)) {
        rc = worksheet_write_string(ws, row, col, utf8_(*s), fmt);
    } else if (const bool* b = std::get_if<bool>(&value)) {
        rc = worksheet_write_boolean(ws, row, col, *b ? 1 : 0, fmt);
    } else if (const ErrorValue* e = std::get_if<ErrorValue>(&value)) {
        // An error with no formula still needs a cell node the patch can find, so a dummy formula
        // is written and the patch turns it into a plain error value (formula flag false).
        rc = worksheet_write_formula_str(ws, row, col, "=0", fmt, "");
        patch.cells[ref] = {"e", errorText(*e).toLatin1(), true, false};
    } else if (fmt) {
        rc = worksheet_write_blank(ws, row, col, fmt);
    }
    return rc == LXW_NO_ERROR;
}

// Passes the print settings libxlsxwriter supports, clamping each to the range its call takes, and
// leaves header, footer and margins to the patch.
void Writer::writePageSetup(const Worksheet& sheet, lxw_worksheet* ws, xlsxpatch::SheetPatch& patch)
{
    const PageSetup& ps = sheet.pageSetup;
    // Paper codes outside 0..255 are clamped, not rejected.
    worksheet_set_paper(ws, static_cast<uint8_t>(std::clamp(ps.paperSize, 0, 255)));
    if (ps.landscape)
        worksheet_set_landscape(ws);
    else
        worksheet_set_portrait(ws);
    // Fit-to-page wins over a scale; a scale of 100 is the default and is not written. Example: a
    // scale of 5 is written as 10.
    if (ps.fitToPage)
        worksheet_fit_to_pages(ws, static_cast<uint16_t>(std::clamp(ps.fitWidth, 0, 32767)),
                               static_cast<uint16_t>(std::clamp(ps.fitHeight, 0, 32767)));
    else if (ps.scale != 100)
        worksheet_set_print_scale(ws, static_cast<uint16_t>(std::clamp(ps.scale, 10, 400)));
    // The margins are also written again by the patch below, from the same PageSetup.
    worksheet_set_margins(ws, ps.marginLeft, ps.marginRight, ps.marginTop, ps.marginBottom);
    if (ps.printArea)
        worksheet_print_area(ws, static_cast<lxw_row_t>(ps.printArea->row1), static_cast<lxw_col_t>(ps.printArea->col1),
                             static_cast<lxw_row_t>(ps.printArea->row2), static_cast<lxw_col_t>(ps.printArea->col2));
    // Both ends are 0-based rows; a negative first row means no repeated rows.
    if (ps.repeatRowFirst >= 0 && ps.repeatRowLast >= ps.repeatRowFirst)
        worksheet_repeat_rows(ws, static_cast<lxw_row_t>(ps.repeatRowFirst), static_cast<lxw_row_t>(ps.repeatRowLast));
    // Built from scratch, so a sheet with neither flag passes 0 and shows no grid lines on screen
    // or in print.
    uint8_t grid = 0;
    if (sheet.showGridLines)
        grid |= LXW_SHOW_SCREEN_GRIDLINES;
    if (ps.printGridLines)
        grid |= LXW_SHOW_PRINT_GRIDLINES;
    worksheet_gridlines(ws, grid);
    if (ps.centerHorizontally)
        worksheet_center_horizontally(ws);
    if (ps.centerVertically)
        worksheet_center_vertically(ws);
    if (ps.overThenDown)
        worksheet_print_across(ws);
    // Manual breaks, as zero-terminated lists of the rows and columns that
    // start a page (libxlsxwriter takes up to 1 023 of each).
    auto breaks = [](const std::vector<int>& model, int limit) {
        // Keeps values strictly between 0 and the limit, sorted and without duplicates; 0 is
        // excluded because it is the list terminator, and the limit is the sheet's row or column
        // count. Example: {5, 0, 5, 2} gives {2, 5}.
        std::vector<int> b;
        for (int v : model)
            if (v > 0 && v < limit)
                b.push_back(v);
        std::sort(b.begin(), b.end());
        b.erase(std::unique(b.begin(), b.end()), b.end());
        // Only the first 1 023 breaks in ascending order are kept.
        if (b.size() > 1023)
            b.resize(1023);
        return b;
    };
    // 1 048 576 rows and 16 384 columns are the sheet's limits, so a break at or beyond them is
    // dropped.
    if (const auto rb = breaks(sheet.rowBreaks, 1048576); !rb.empty()) {
        // Copied into the Writer's deque, converted to the library's row type, because the array
        // must stay alive until workbook_close.
        rowBreaks_.emplace_back(rb.begin(), rb.end());
        // The trailing 0 ends the list for libxlsxwriter.
        rowBreaks_.back().push_back(0);
        worksheet_set_h_pagebreaks(ws, rowBreaks_.back().data());
    }
    if (const auto cb = breaks(sheet.colBreaks, 16384); !cb.empty()) {
        colBreaks_.emplace_back(cb.begin(), cb.end());
        colBreaks_.back().push_back(0);
        worksheet_set_v_pagebreaks(ws, colBreaks_.back().data());
    }
    // Header and footer go in afterwards: libxlsxwriter caps them at 255 bytes
    // of UTF-8, which accented footers can pass, and drops the margins when
    // there is no text.
    patch.headerFooter = xlsxpatch::headerFooterXml(ps);
    patch.pageMargins = xlsxpatch::pageMarginsXml(ps);
}

// Builds a chart font from the model; only size, bold and a non-automatic colour are set, every
// other field stays zeroed.
lxw_chart_font Writer::chartFont(const ChartFont& f) const
{
    lxw_chart_font font{};
    font.size = f.size;
    // LXW_EXPLICIT_FALSE makes a non-bold font be written as explicitly not bold instead of being
    // left to the chart default.
    font.bold = f.bold ? LXW_TRUE : LXW_EXPLICIT_FALSE;
    if (!f.color.isAuto())
        font.color = color(f.color);
    return font;
}

// Adds one chart for `chart` and anchors it on `ws`. Only line and column charts are produced: any
// other type is written as a column chart. Every string and array given to the chart is held in
// the Writer's pools.
bool Writer::writeChart(const Worksheet& sheet, const Chart& chart, lxw_worksheet* ws, QString* error)
{
    lxw_chart* ch = workbook_add_chart(out_, chart.type == ChartType::Line ? LXW_CHART_LINE : LXW_CHART_COLUMN);
    if (!ch) {
        *error = QStringLiteral("não foi possível criar o gráfico");
        return false;
    }
    // Each series takes its values and optional categories as range formulas with a leading '='.
    for (const ChartSeries& s : chart.series) {
        // An empty category string passes null, so the series has no categories.
        const char* cats = s.categories.isEmpty() ? nullptr : utf8_(QLatin1Char('=') + s.categories);
        lxw_chart_series* series = chart_add_series(ch, cats, utf8_(QLatin1Char('=') + s.values));
        if (!series) {
            *error = QStringLiteral("série de gráfico inválida: %1").arg(s.values);
            return false;
        }
        if (!s.name.isEmpty())
            chart_series_set_name(series, utf8_(s.name));
        // A coloured line gets a fixed width of 1.5; an automatic colour keeps the library default
        // line.
        if (chart.type == ChartType::Line && !s.line.isAuto()) {
            lxw_chart_line line{};
            line.color = color(s.line);
            line.width = 1.5;
            chart_series_set_line(series, &line);
        }
        // Line series are always drawn without markers.
        if (chart.type == ChartType::Line)
            chart_series_set_marker_type(series, LXW_CHART_MARKER_NONE);
        if (!s.pointFills.empty()) {
            // One list per series, one point per entry of pointFills in order; a point with an
            // automatic colour gets no fill and keeps the series default.
            auto& list = pointLists_.emplace_back();
            for (const Color& c : s.pointFills) {
                lxw_chart_point& p = points_.emplace_back();
                // Reset explicitly, since the emplaced struct is about to be reused by address.
                p = {};
                if (!c.isAuto()) {
                    lxw_chart_fill& fill = fills_.emplace_back();
                    fill = {};
                    fill.color = color(c);
                    p.fill = &fill;
                }
                list.push_back(&p);
            }
            // The null entry ends the list for chart_series_set_points.
            list.push_back(nullptr);
            chart_series_set_points(series, list.data());
        }
        if (s.dataLabels) {
            chart_series_set_labels(series);
            lxw_chart_font font = chartFont(s.dataLabelFont);
            chart_series_set_labels_font(series, &font);
            if (!s.dataLabelNumberFormat.isEmpty())
                chart_series_set_labels_num_format(series, utf8_(s.dataLabelNumberFormat));
        }
    }
    // Pairs the category axis with x_axis and the value axis with y_axis so both get the same
    // treatment in one loop.
    const struct {
        const ChartAxis& model;
        lxw_chart_axis* axis;
    } axes[] = {{chart.categoryAxis, ch->x_axis}, {chart.valueAxis, ch->y_axis}};
    for (const auto& a : axes) {
        if (!a.model.visible)
            chart_axis_off(a.axis);
        // Gridlines are set both ways, so the model decides even where the library would show them
        // by default.
        chart_axis_major_gridlines_set_visible(a.axis, a.model.majorGridlines ? LXW_TRUE : LXW_FALSE);
        if (!a.model.tickMarks)
            chart_axis_set_major_tick_mark(a.axis, LXW_CHART_AXIS_TICK_MARK_NONE);
        // A visible line with an automatic colour leaves the axis line untouched.
        lxw_chart_line line{};
        if (!a.model.lineVisible) {
            line.none = LXW_TRUE;
            chart_axis_set_line(a.axis, &line);
        } else if (!a.model.lineColor.isAuto()) {
            line.color = color(a.model.lineColor);
            chart_axis_set_line(a.axis, &line);
        }
        lxw_chart_font font = chartFont(a.model.font);
        chart_axis_set_num_font(a.axis, &font);
    }
    // An interval of 1 is the default; larger values set both the label and the tick interval,
    // capped at 65 535.
    if (chart.categoryAxis.labelInterval > 1) {
        const auto n = static_cast<uint16_t>(std::min(chart.categoryAxis.labelInterval, 65535));
        chart_axis_set_interval_unit(ch->x_axis, n);
        chart_axis_set_interval_tick(ch->x_axis, n);
    }
    // Gap and overlap only apply to column charts; e.g. a gap of 600 is written as 500 and an
    // overlap of -150 as -100.
    if (chart.type == ChartType::Column) {
        chart_set_series_gap(ch, static_cast<uint16_t>(std::clamp(chart.gapWidth, 0, 500)));
        chart_set_series_overlap(ch, static_cast<int8_t>(std::clamp(chart.overlap, -100, 100)));
    }
    // An empty title turns the title off rather than leaving the library's automatic one.
    if (chart.title.isEmpty())
        chart_title_off(ch);
    else
        chart_title_set_name(ch, utf8_(chart.title));
    chart_legend_set_position(ch, chart.legend ? LXW_CHART_LEGEND_BOTTOM : LXW_CHART_LEGEND_NONE);
    // Any blanksAs other than Zero or Span shows blanks as gaps.
    chart_show_blanks_as(ch, chart.blanksAs == BlanksAs::Zero   ? LXW_CHART_BLANKS_AS_ZERO
                             : chart.blanksAs == BlanksAs::Span ? LXW_CHART_BLANKS_AS_CONNECTED
                                                                : LXW_CHART_BLANKS_AS_GAP);
    if (!chart.chartAreaFill.isAuto()) {
        lxw_chart_fill fill{};
        fill.color = color(chart.chartAreaFill);
        chart_chartarea_set_fill(ch, &fill);
    }
    if (!chart.chartAreaBorder) {
        lxw_chart_line line{};
        line.none = LXW_TRUE;
        chart_chartarea_set_line(ch, &line);
    }

    // Size the chart so that libxlsxwriter lands on the model's anchor; the
    // anchor is also rewritten exactly in the drawing part afterwards.
    const Anchor& a = chart.anchor;
    // Width in pixels is the sum of the whole columns from the start column up to, but not
    // including, the end column, plus the end offset minus the start offset. Example: columns of
    // 64 px from column 1 to column 4 with no offsets give 192 px.
    double width = 0, height = 0;
    for (int c = a.from.col; c < a.to.col; ++c)
        width += columnWidthPixels(sheet.colWidth(c));
    for (int r = a.from.row; r < a.to.row; ++r)
        height += rowHeightPixels(sheet.rowHeight(r));
    width += emuToPixels(a.toColOffset - a.fromColOffset);
    height += emuToPixels(a.toRowOffset - a.fromRowOffset);
    lxw_chart_options opt{};
    opt.x_offset = static_cast<int32_t>(emuToPixels(a.fromColOffset));
    opt.y_offset = static_cast<int32_t>(emuToPixels(a.fromRowOffset));
    // The scales are relative to a 480 by 288 pixel base size, so the 192 px example gives an x
    // scale of 0.4. The 1-pixel floor keeps an empty or reversed anchor from giving a zero or
    // negative scale.
    opt.x_scale = std::max(width, 1.0) / 480.0;
    opt.y_scale = std::max(height, 1.0) / 288.0;
    // A negative start row or column is clamped to 0 for the insert; the exact anchor comes from
    // the patch.
    const lxw_error rc = worksheet_insert_chart_opt(ws, static_cast<lxw_row_t>(std::max(0, a.from.row)),
                                                    static_cast<lxw_col_t>(std::max(0, a.from.col)), ch, &opt);
    if (rc != LXW_NO_ERROR) {
        *error = QString::fromUtf8(lxw_strerror(rc));
        return false;
    }
    return true;
}

// Writes sheet `index` of the model into `ws` and adds its extras to `patch`. The steps run in a
// fixed order: columns and rows, then merges, then cells, then conditional formats, page setup and
// charts. Each chart written is appended to `charts`, and its anchor to the patch, in the same
// order.
bool Writer::writeSheet(int index, lxw_worksheet* ws, xlsxpatch::SheetPatch& patch,
                        std::vector<const Chart*>& charts, QString* error)
{
    const Worksheet& sheet = wb_.sheets[static_cast<size_t>(index)];
    for (const auto& [col, width] : sheet.colWidths) {
        // Columns outside the sheet's 0..16383 range are skipped.
        if (col < 0 || col > 16383)
            continue;
        // libxlsxwriter takes the width shown in Excel's dialog (padding
        // excluded); the exact stored width is put back in the sheet part.
        const double shown = columnShownWidth(columnWidthPixels(width));
        // No format is passed, so the column keeps the default format.
        worksheet_set_column(ws, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col), shown, nullptr);
        patch.colWidths[col] = width;
    }
    // Hidden columns go into the same <cols> of the patch.
    for (int col : sheet.hiddenCols)
        if (col >= 0 && col <= 16383)
            patch.hiddenCols.insert(col);
    // Always set to the default width, whether or not the sheet overrides it.
    patch.hiddenColWidth = sheet.defaultColWidth;
    // Only a default that differs from a fresh Worksheet's is recorded or passed on.
    if (sheet.defaultColWidth != Worksheet().defaultColWidth)
        patch.defaultColWidth = sheet.defaultColWidth;
    if (sheet.defaultRowHeight != Worksheet().defaultRowHeight)
        worksheet_set_default_row(ws, sheet.defaultRowHeight, LXW_FALSE);

    const auto& rows = sheet.rows();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const Row& row = rows[static_cast<size_t>(r)];
        // Only rows with an explicit height (non-negative) or hidden get row options; a hidden row
        // without a height uses the sheet's default height.
        if (row.height >= 0 || row.hidden) {
            lxw_row_col_options opt{};
            opt.hidden = row.hidden ? LXW_TRUE : LXW_FALSE;
            worksheet_set_row_opt(ws, static_cast<lxw_row_t>(r), row.height >= 0 ? row.height : sheet.defaultRowHeight,
                                  nullptr, &opt);
        }
    }
    // Merges first: libxlsxwriter fills the range with the top-left format;
    // the cells written next keep their own formats.
    for (const Range& m : sheet.merges) {
        // A merge whose top-left cell does not exist uses format 0, which may be null.
        const Cell* topLeft = sheet.find(m.row1, m.col1);
        const lxw_error rc = worksheet_merge_range(ws, static_cast<lxw_row_t>(m.row1), static_cast<lxw_col_t>(m.col1),
                                                   static_cast<lxw_row_t>(m.row2), static_cast<lxw_col_t>(m.col2), "",
                                                   cellFormat(topLeft ? topLeft->format : 0));
        if (rc != LXW_NO_ERROR) {
            *error = QStringLiteral("mesclagem %1: %2").arg(rangeName(m), QString::fromUtf8(lxw_strerror(rc)));
            return false;
        }
    }
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& cells = rows[static_cast<size_t>(r)].cells;
        for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
            const Cell& cell = cells[static_cast<size_t>(c)];
            // A cell with no value, no formula and format 0 adds nothing, so it is not written at
            // all.
            if (isEmpty(cell.value) && !cell.hasFormula() && cell.format == 0)
                continue;
            if (!writeCell(ws, r, c, cell, patch)) {
                *error = QStringLiteral("célula %1 não pôde ser gravada").arg(cellName(r, c));
                return false;
            }
        }
    }
    // Every rule is written as a formula rule over its range, with '=' added in front of the model
    // formula.
    for (const ConditionalFormat& cf : sheet.conditionalFormats) {
        lxw_conditional_format opt{};
        opt.type = LXW_CONDITIONAL_TYPE_FORMULA;
        // The library takes a non-const pointer; the string is still owned by the pool.
        opt.value_string = const_cast<char*>(utf8_(QLatin1Char('=') + cf.formula));
        opt.format = conditionalFormat(cf.format);
        const lxw_error rc = worksheet_conditional_format_range(
            ws, static_cast<lxw_row_t>(cf.range.row1), static_cast<lxw_col_t>(cf.range.col1),
            static_cast<lxw_row_t>(cf.range.row2), static_cast<lxw_col_t>(cf.range.col2), &opt);
        if (rc != LXW_NO_ERROR) {
            *error = QStringLiteral("formatação condicional %1: %2")
                         .arg(rangeName(cf.range), QString::fromUtf8(lxw_strerror(rc)));
            return false;
        }
    }
    writePageSetup(sheet, ws, patch);
    // The anchor and chart pointer are pushed only after a successful write, so patch.anchors and
    // `charts` stay index-aligned with the charts in the package.
    for (const Chart& chart : sheet.charts) {
        if (!writeChart(sheet, chart, ws, error))
            return false;
        patch.anchors.push_back(chart.anchor);
        charts.push_back(&chart);
    }
    return true;
}

// Adds every sheet in model order, so sheet i of the model is sheet i of the package and
// patch.sheets[i] belongs to it. Workbook-wide settings follow once all sheets exist, since hiding
// and activating need the sheet handles. Stops at the first error.
bool Writer::write(xlsxpatch::PackagePatch& patch, QString* error)
{
    // Sized before the loop so writeSheet can fill each sheet's patch in place.
    patch.sheets.resize(wb_.sheets.size());
    std::vector<lxw_worksheet*> sheets;
    for (size_t i = 0; i < wb_.sheets.size(); ++i) {
        // libxlsxwriter returns null here for a name it refuses, e.g. a duplicate.
        lxw_worksheet* ws = workbook_add_worksheet(out_, utf8_(wb_.sheets[i].name));
        if (!ws) {
            *error = QStringLiteral("nome de planilha inválido: %1").arg(wb_.sheets[i].name);
            return false;
        }
        if (!writeSheet(static_cast<int>(i), ws, patch.sheets[i], patch.charts, error))
            return false;
        sheets.push_back(ws);
    }
    // Hidden sheets, unless that would hide them all; the first visible one
    // is the one shown on opening.
    const auto visible = std::find_if(wb_.sheets.begin(), wb_.sheets.end(), [](const Worksheet& w) { return !w.hidden; });
    // When every sheet is hidden, none is hidden or activated, so the workbook opens on its first
    // sheet with all sheets visible.
    if (visible != wb_.sheets.end()) {
        worksheet_activate(sheets[static_cast<size_t>(visible - wb_.sheets.begin())]);
        for (size_t i = 0; i < wb_.sheets.size(); ++i)
            if (wb_.sheets[i].hidden)
                worksheet_hide(sheets[i]);
    }
    for (const DefinedName& n : wb_.names) {
        QString name = n.name;
        // A sheet-local name is written as quoted sheet name, '!', name; a localSheet outside the
        // sheet list makes the name global.
        if (n.localSheet >= 0 && n.localSheet < static_cast<int>(wb_.sheets.size()))
            name = xlsxpatch::quotedSheetName(wb_.sheets[static_cast<size_t>(n.localSheet)].name) + QLatin1Char('!') + name;
        const lxw_error rc = workbook_define_name(out_, utf8_(name), utf8_(QLatin1Char('=') + n.refersTo));
        if (rc != LXW_NO_ERROR) {
            *error = QStringLiteral("nome definido %1: %2").arg(n.name, QString::fromUtf8(lxw_strerror(rc)));
            return false;
        }
    }
    // How far a sheet's print titles reach has no place in the format: a
    // name of the sheet's own carries it, which other programs ignore.
    for (size_t i = 0; i < wb_.sheets.size(); ++i) {
        const PageSetup& ps = wb_.sheets[i].pageSetup;
        // Skipped when there are no title rows, no end row, or the end row is past the last sheet
        // row (0-based 1 048 575).
        if (ps.repeatRowUntil < 0 || ps.repeatRowFirst < 0 || ps.repeatRowUntil > 1048575)
            continue;
        const QString sheetName = xlsxpatch::quotedSheetName(wb_.sheets[i].name);
        const QString name = sheetName + QLatin1Char('!') + kPrintTitlesUntil;
        // Rows are 1-based here. Example: title rows ending at 0-based row 1 and repeatRowUntil 9
        // give min(3, 10) = 3, so the name refers to $3:$10 on that sheet.
        const QString rows = QStringLiteral("=%1!$%2:$%3").arg(sheetName).arg(std::min(ps.repeatRowLast + 2, ps.repeatRowUntil + 1)).arg(ps.repeatRowUntil + 1);
        const lxw_error rc = workbook_define_name(out_, utf8_(name), utf8_(rows));
        if (rc != LXW_NO_ERROR) {
            *error = QStringLiteral("nome definido %1: %2").arg(kPrintTitlesUntil, QString::fromUtf8(lxw_strerror(rc)));
            return false;
        }
    }
    // Named styles: register a cell format for each so that its font, fill
    // and number format land in the styles part; the patch then points a
    // cellStyleXfs entry and a cellStyles entry at them.
    for (const NamedStyle& s : wb_.namedStyles) {
        // Each named style gets a new format even when an equal cell format already exists, so it
        // has an xf index of its own.
        lxw_format* f = workbook_add_format(out_);
        applyFormat(f, s.format, false);
        // The xf index is read right after the format is built; the patch uses it to find the
        // style's entries in the styles part.
        patch.namedStyles.push_back({s.name, s.builtinId, static_cast<int>(lxw_format_get_xf_index(f))});
    }
    // Calculation settings and the theme are only handed to the patch; nothing from them passes
    // through libxlsxwriter.
    patch.calc = wb_.calc;
    patch.theme = wb_.theme;

    const DocumentProperties& p = wb_.properties;
    if (!p.isEmpty()) {
        lxw_doc_properties props{};
        // Empty fields are left null so the library leaves them out of the properties part.
        auto set = [this](char*& field, const QString& v) {
            if (!v.isEmpty())
                field = const_cast<char*>(utf8_(v));
        };
        set(props.title, p.title);
        set(props.subject, p.subject);
        set(props.author, p.author);
        set(props.manager, p.manager);
        set(props.company, p.company);
        set(props.category, p.category);
        set(props.keywords, p.keywords);
        set(props.comments, p.comments);
        workbook_set_properties(out_, &props);
    }
    return true;
}

} // namespace

// Returns the finished package bytes, or an empty array with the error set. Every step builds
// inside one temporary directory: libxlsxwriter's file, its scratch files, and the file read back
// for patching.
QByteArray writeXlsx(const Workbook& workbook, QString* error)
{
    QString localError;
    // Errors always go somewhere, so the code below can assign without checking for a null
    // pointer.
    QString& err = error ? *error : localError;
    QTemporaryDir dir;
    if (!dir.isValid()) {
        err = QStringLiteral("não foi possível criar uma pasta temporária: %1").arg(dir.errorString());
        return {};
    }
    // Paths are passed in local 8-bit encoding, the form the C library's file calls take.
    const QByteArray path = QDir(dir.path()).filePath(QStringLiteral("book.xlsx")).toLocal8Bit();
    const QByteArray tmp = dir.path().toLocal8Bit();
    // Every number libxlsxwriter prints goes through snprintf: the package
    // must read the same whatever the process locale is.
    const CNumericLocale numerosC;
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char*>(tmp.constData());
    lxw_workbook* out = workbook_new_opt(path.constData(), &options);
    if (!out) {
        err = QStringLiteral("não foi possível iniciar a pasta de trabalho");
        return {};
    }
    xlsxpatch::PackagePatch patch;
    Writer writer(workbook, out);
    const bool ok = writer.write(patch, &err);
    // Called even when write failed, because it is what releases the workbook; the writer's error
    // is reported first since it is the cause.
    const lxw_error rc = workbook_close(out);  // frees `out` in every case
    if (!ok)
        return {};
    if (rc != LXW_NO_ERROR) {
        err = QString::fromUtf8(lxw_strerror(rc));
        return {};
    }
    // The file sits in the temporary directory, which QTemporaryDir deletes when the function
    // returns.
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        err = file.errorString();
        return {};
    }
    // The patch is applied to the whole package in memory, and its result is the return value,
    // empty on failure.
    return xlsxpatch::applyPatch(file.readAll(), patch, &err);
}

// Writes the workbook to `path`, replacing an existing file only once all the bytes are written;
// returns false with `error` set when given.
bool saveXlsx(const Workbook& workbook, const QString& path, QString* error)
{
    const QByteArray data = writeXlsx(workbook, error);
    // writeXlsx returns an empty array on every failure, and a valid package is never empty.
    if (data.isEmpty())
        return false;
    // Unbuffered, so that a write cut short (a full disk, a size limit) fails
    // here and the temporary file goes: buffered, the short write would only
    // show at commit, which would then replace the old file with a part.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // errno is cleared so that a value left from an earlier call is not reported as the cause.
    errno = 0;
    const qint64 written = file.write(data);
    // Read at once, before any other call can change errno.
    const int reason = errno;
    if (written != data.size()) {
        if (error)
            *error = reason ? QString::fromLocal8Bit(std::strerror(reason)) : file.errorString();
        return false;
    }
    // The target is replaced only here, after every byte is written.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace sheet
