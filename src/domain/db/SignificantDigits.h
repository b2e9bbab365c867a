#pragma once

// The value rounded correctly to 15 significant digits, as the general floating format writes
// it: the precision in which the totals keep their means. Infinite values pass unchanged.
double roundToSignificant15(double value);
