#pragma once
// The units a spreadsheet measures a sheet in, and the one place that
// converts between them. Everything that sizes a cell, a page or a drawing
// (the writer's chart anchors, the page layout, the templates) goes through
// these functions, so the file, the screen and the paper agree.
//
// - Column widths are stored in characters of the default font's maximum
//   digit width. On screen that digit is Calibri 11 pt's 7 whole pixels at
//   96 dpi, and a width w is trunc((256·w + trunc(128/7)) / 256 · 7) pixels;
//   the file's own geometry (drawing anchors, shown widths) is in these
//   pixels. On paper spreadsheet programs measure the digit without rounding
//   it to screen pixels: 1.96 mm for Calibri 11, so a width w prints
//   w · 1.96 mm wide, about 6 % wider than its screen pixels. Page layout
//   uses the paper width, so a report fitted to the page scales and breaks
//   as it does when a spreadsheet program prints it.
// - Row heights are stored in points (1/72 inch).
// - Pixels are 1/96 inch; drawings place themselves in EMU (914 400 per
//   inch: 9 525 per pixel, 12 700 per point).
#include <cstdint>

namespace sheet {

inline constexpr double kMaxDigitWidthPixels = 7.0;  // Calibri 11 pt at 96 dpi
inline constexpr double kMaxDigitWidthMillimetres = 1.96;  // Calibri 11 pt on paper
inline constexpr double kPixelsPerInch = 96.0;
inline constexpr double kPointsPerInch = 72.0;
inline constexpr int64_t kEmuPerInch = 914400;
inline constexpr int64_t kEmuPerPixel = 9525;
inline constexpr int64_t kEmuPerPoint = 12700;

// Pixels of a column `width` characters wide (0 for a width of 0 or less).
int columnWidthPixels(double width);
// Points a column `width` characters wide takes on paper: width · 1.96 mm
// (0 for a width of 0 or less).
double columnWidthPoints(double width);

// The stored width of a column shown as `shown` characters wide, the way
// spreadsheet programs state widths to the user (digits of the default font,
// without the cell padding). Calibri 11: 4.14 shown is 34 px, stored 4.85546875.
double columnWidthFromShown(double shown);
// The shown width of a column `pixels` wide; the inverse of the above.
double columnShownWidth(int pixels);

// Whole pixels of a row `points` high, as a spreadsheet program draws it
// (0 for a height of 0 or less).
int rowHeightPixels(double points);

inline constexpr double pixelsToPoints(double pixels) { return pixels * kPointsPerInch / kPixelsPerInch; }
inline constexpr double pointsToPixels(double points) { return points * kPixelsPerInch / kPointsPerInch; }
inline constexpr double emuToPixels(int64_t emu) { return static_cast<double>(emu) / kEmuPerPixel; }
inline constexpr double emuToPoints(int64_t emu) { return static_cast<double>(emu) / kEmuPerPoint; }
inline constexpr double inchesToPoints(double inches) { return inches * kPointsPerInch; }

} // namespace sheet
