#pragma once

#include <string>

// "01:30", or "25:00:00" from an hour up. Rounded to the millisecond, then cut to the second; never negative.
std::string FormatProduceTime(float seconds);
