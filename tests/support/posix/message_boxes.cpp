#include "support/message_boxes.h"

#include <gtest/gtest.h>

#include <sstream>

std::vector<std::string> MessageBoxesOf(const std::function<void()>& work) {
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(work());
  std::istringstream output(testing::internal::GetCapturedStderr());
  std::vector<std::string> texts;
  for (std::string line; std::getline(output, line);) texts.push_back(line);
  return texts;
}
