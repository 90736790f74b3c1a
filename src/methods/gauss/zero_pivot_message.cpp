/*
 * Starts the screen over from the Gauss header, then writes one light red line, drawing no return
 * button itself.
 */
#include "methods/gauss/zero_pivot_message.h"

#include <string_view>

#include "console/console.h"
#include "method_frame/method_frame.h"
#include "method_frame/screen_lines.h"

namespace {

constexpr std::string_view kZeroPivotMessage = "       ░░░░░ВЕДУЩИЙ ЭЛЕМЕНТ РАВЕН НУЛЮ░░░░░        ";

}  // namespace

void DrawZeroPivotMessage() {
  DrawMethodHeader(kGaussTitle);
  DrawLine(9, kLightRed, kZeroPivotMessage);
}
