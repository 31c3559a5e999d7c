#pragma once
// The taxes on the redemption of one deposit of a fixed-income product: IOF
// on the yield of a deposit redeemed before 30 calendar days (a regressive
// table, 96 % on day 1 down to 3 % on day 29), then income tax on the yield
// left after that IOF, by the calendar days the deposit stayed invested:
// up to 180 days 22,5 %, 181 to 360 days 20 %, 361 to 720 days 17,5 %, over
// 720 days 15 %. Each tax is cut down to whole cents, deposit by deposit;
// a yield of zero or less pays neither.
#include <QtGlobal>

namespace calc {

// IOF rate in whole percent for a deposit redeemed after `dias` calendar
// days (1 or more): 96 on day 1, ..., 3 on day 29, 0 from day 30 on.
int Aliquota_IOF(int dias);

// Income-tax rate in tenths of a percent (225, 200, 175 or 150) after
// `dias` calendar days (1 or more).
int Aliquota_IR(int dias);

struct Tributos {
    qint64 IOF = 0;  // cents
    qint64 IR = 0;   // cents
};

// The taxes on one deposit's yield `rendimento`, in cents at full precision,
// after `dias` calendar days; `com_ir` false for the products exempt from
// income tax (they still pay IOF), `com_iof` false for those exempt from
// both.
Tributos Tributos_Resgate(double rendimento, int dias, bool com_iof, bool com_ir);

} // namespace calc
