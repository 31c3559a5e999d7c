#pragma once
// Time-value-of-money arithmetic behind PMT, FV, PV, NPER, RATE and PDURATION.
//
// Every function balances
//     pv·(1+r)^n + pmt·(1 + r·type)·((1+r)^n − 1)/r + fv = 0
// (pv + pmt·n + fv = 0 when r = 0) for the unknown it is named after; type is
// 0 for payments at the end of each period and 1 for payments at the start.
// A case without an answer returns NaN or an infinity, which the spreadsheet
// layer turns into #NUM!.
namespace sheet::finance {

double pmt(double rate, double nper, double pv, double fv = 0, bool atStart = false);
double fv(double rate, double nper, double pmt, double pv = 0, bool atStart = false);
double pv(double rate, double nper, double pmt, double fv = 0, bool atStart = false);
// ln((pmt·(1+r·type) − fv·r) / (pmt·(1+r·type) + pv·r)) / ln(1 + r); NaN for
// the logarithm of a number that is not positive.
double nper(double rate, double pmt, double pv, double fv = 0, bool atStart = false);
// Newton's method from `guess` (on the balance divided by the annuity factor,
// which has the same roots); NaN when it does not settle on a rate above −1
// within a bounded number of steps. Without payments the rate has a closed
// form, and a balance whose terms all have one sign has no rate at all: both
// are answered without iterating.
double rate(double nper, double pmt, double pv, double fv = 0, bool atStart = false, double guess = 0.1);
// Periods for pv to grow to fv at `rate`; NaN unless all three are positive.
double pduration(double rate, double pv, double fv);

} // namespace sheet::finance
