/*
 * Formats a count of seconds as minutes and two-digit seconds.
 */
#include "foundation/DateHelper.h"

#include <cmath>
#include <cstdio>

std::string DateHelper::SecToDigitalClock(std::int32_t sec) {
  const auto minutes = static_cast<std::int64_t>(std::floor(static_cast<float>(sec) / 60.0f));
  // For 125 seconds, 2 whole minutes take away 120 and leave 5, shown as 02:05.
  const auto seconds = static_cast<std::int64_t>(sec) - minutes * 60;
  char text[48];
  if (minutes <= 9)
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(minutes),
                  static_cast<long long>(seconds));
  else
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(minutes),
                  static_cast<long long>(seconds));
  return text;
}
