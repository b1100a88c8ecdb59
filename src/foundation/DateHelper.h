#pragma once
#include <cstdint>
#include <string>

class DateHelper {
 public:
  // Clock text of a number of seconds: "00:00", "09:59", "10:00", "100:00".
  // Minutes are never wrapped into hours.
  static std::string SecToDigitalClock(std::int32_t sec);
};
