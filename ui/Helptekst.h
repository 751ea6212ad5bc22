// The information window's help text: short Dutch lines with hard breaks.
#pragma once

#include <string_view>

// Lines separated by "\n", none longer than 63 characters.
extern const std::string_view Helptekst;
