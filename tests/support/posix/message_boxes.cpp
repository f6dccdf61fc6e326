#include "support/message_boxes.h"

#include "support/sandbox.h"

std::vector<std::string> MessageBoxesOf(const std::function<void()>& work) {
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(work());
  return LinesOf(testing::internal::GetCapturedStderr());
}
