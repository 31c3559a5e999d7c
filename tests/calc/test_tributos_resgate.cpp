// IOF and income tax on one deposit's yield, worked out by hand: the rates
// at the edges of the IOF table and of the income-tax brackets, and the
// taxes cut down to the cent, the income tax on the yield left after IOF.
#include "calc/tributos_resgate.h"

#include <gtest/gtest.h>

using namespace calc;

namespace {

TEST(Tributos_Resgate, RatesAtTheEdges)
{
    const std::pair<int, int> iof[] = {{1, 96}, {2, 93}, {14, 53}, {15, 50}, {16, 46},
                                       {28, 6}, {29, 3}, {30, 0}, {31, 0}, {720, 0}};
    for (const auto& [dias, aliquota] : iof)
        EXPECT_EQ(Aliquota_IOF(dias), aliquota) << dias;
    const std::pair<int, int> ir[] = {{1, 225}, {180, 225}, {181, 200}, {360, 200}, {361, 175},
                                      {365, 175}, {720, 175}, {721, 150}, {14610, 150}};
    for (const auto& [dias, aliquota] : ir)
        EXPECT_EQ(Aliquota_IR(dias), aliquota) << dias;
}

TEST(Tributos_Resgate, TaxesCutDownPerDeposit)
{
    struct Caso {
        double rendimento;  // cents
        int dias;
        bool com_ir;
        qint64 iof, ir;
    };
    const Caso casos[] = {
        // 10,00 of yield: day 1, 96 % = 9,60; 22,5 % of 0,40 = 0,09.
        {1000, 1, true, 960, 9},
        // day 15, 50 % = 5,00; 22,5 % of 5,00 = 1,125 -> 1,12.
        {1000, 15, true, 500, 112},
        // day 29, 3 % = 0,30; 22,5 % of 9,70 = 2,1825 -> 2,18.
        {1000, 29, true, 30, 218},
        // day 30: no IOF; 22,5 % of 10,00.
        {1000, 30, true, 0, 225},
        // 123,456789 cents on day 15: IOF 61,728... -> 61; IR 22,5 % of 62,456789 = 14,05... -> 14.
        {123.456789, 15, true, 61, 14},
        // LCI: IOF only.
        {1000, 15, false, 500, 0},
        // 17,5 % of 1 000,01 = 175,00175 -> 175,00; 15 % of it = 150,0015 -> 150,00.
        {100001, 361, true, 0, 17500},
        {100001, 721, true, 0, 15000},
        // R$ 1.000,00 at 12 % for 252 business days yields exactly 120,00,
        // computed a hair below: 17,5 % of it is still 21,00.
        {12000 - 3e-11, 365, true, 0, 2100},
        // No yield, no tax.
        {0, 1, true, 0, 0},
        {-250, 400, true, 0, 0},
    };
    for (const Caso& c : casos) {
        // A deposit of R$ 1.000,00 that yields c.rendimento.
        const Tributos t = Tributos_Resgate(100000 + c.rendimento, 100000, c.dias, true, c.com_ir);
        EXPECT_EQ(t.IOF, c.iof) << c.rendimento << " " << c.dias;
        EXPECT_EQ(t.IR, c.ir) << c.rendimento << " " << c.dias;
    }
    // Exempt from both.
    const Tributos t = Tributos_Resgate(101000, 100000, 1, false, false);
    EXPECT_EQ(t.IOF + t.IR, 0);
}

} // namespace
