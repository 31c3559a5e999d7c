// Rewriting references for inserted and deleted rows and for copies.
#include "sheet/formula/refs.h"

#include <gtest/gtest.h>

using namespace sheet;

namespace {

struct Case {
    const char* formula;
    int a;  // first row, or the row offset
    int b;  // count, or the column offset
    const char* expected;
};

TEST(FormulaRefs, InsertedRows)
{
    const Case cases[] = {
        {"SUM(E11:H12)", 11, 3, "SUM(E11:H15)"},  // a band's total grows with the band
        {"SUM(E11:H12)", 10, 3, "SUM(E14:H15)"},  // inserted above: the area moves
        {"SUM(E11:H12)", 12, 3, "SUM(E11:H12)"},  // inserted below: untouched
        {"SUM(H12:E11)", 11, 3, "SUM(H15:E11)"},  // corners written bottom first
        {"B12*2+A1", 11, 1, "B13*2+A1"},
        {"$B$12+B$12+$B12", 11, 1, "$B$13+B$13+$B13"},  // absolute references move too
        {"S6*S12", 6, 2, "S6*S14"},
        {"MOD($B11,2)=0", 10, 1, "MOD($B12,2)=0"},
        {"'Análise'!$12:$12", 11, 2, "'Análise'!$14:$14"},
        {"SUM(A:C)", 0, 5, "SUM(A:C)"},
        {"\"B12\"&B12", 11, 1, "\"B12\"&B13"},      // texts are not references
        {"'B12'!C20+'It''s'!C20", 11, 1, "'B12'!C21+'It''s'!C21"},
        {"Sheet1!#REF!+1", 0, 1, "Sheet1!#REF!+1"},
        {"A1048576+1", 0, 1, "#REF!+1"},
        {"B12", 11, 0, "B12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shiftFormulaForInsertedRows(QString::fromUtf8(c.formula), c.a, c.b), QString::fromUtf8(c.expected))
            << c.formula;
}

TEST(FormulaRefs, DeletedRows)
{
    const Case cases[] = {
        {"SUM(E11:H15)", 11, 3, "SUM(E11:H12)"},   // the inverse of the insertion above
        {"SUM(E11:H12)", 11, 1, "SUM(E11:H11)"},   // the row after a band removed
        {"SUM(B10:B20)", 11, 3, "SUM(B10:B17)"},
        {"SUM(B12:B20)", 11, 3, "SUM(B12:B17)"},   // top inside the deleted rows
        {"SUM(B5:B12)", 11, 3, "SUM(B5:B11)"},     // bottom inside them
        {"SUM(B12:B13)", 11, 2, "SUM(#REF!)"},     // the whole area deleted
        {"B13+B11", 11, 1, "B12+B11"},
        {"B12*2", 11, 1, "#REF!*2"},
        {"Core!B12+1", 11, 1, "Core!#REF!+1"},
        {"'Análise'!$14:$14", 11, 2, "'Análise'!$12:$12"},
        {"SUM(A:A)", 0, 3, "SUM(A:A)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shiftFormulaForDeletedRows(QString::fromUtf8(c.formula), c.a, c.b), QString::fromUtf8(c.expected))
            << c.formula;
}

TEST(FormulaRefs, Offset)
{
    const Case cases[] = {
        {"B11*2", 1, 0, "B12*2"},
        {"$B$11+B$11+$B11", 2, 1, "$B$11+C$11+$B13"},
        {"SUM(E11:H12)", 5, 0, "SUM(E16:H17)"},
        {"MOD($B11,2)=0", 3, 2, "MOD($B14,2)=0"},
        {"SUM($11:$11)+SUM(11:11)", 1, 0, "SUM($11:$11)+SUM(12:12)"},
        {"SUM(A:B)", 5, 1, "SUM(B:C)"},
        {"\"A1\"&'A1'!A1", 1, 0, "\"A1\"&'A1'!A2"},
        {"_xlfn.PDURATION(B47, B45, B49)", -1, 0, "_xlfn.PDURATION(B46, B44, B48)"},
        {"A1", -1, 0, "#REF!"},
        {"A1", 0, -1, "#REF!"},
        {"XFD1", 0, 1, "#REF!"},
        {"B2 + 1", 0, 0, "B2 + 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(offsetFormula(QString::fromUtf8(c.formula), c.a, c.b), QString::fromUtf8(c.expected)) << c.formula;
}

} // namespace
