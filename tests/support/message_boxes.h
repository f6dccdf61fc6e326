// Catches the real message boxes that the library shows.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Runs `work`, closes each box that it shows on this thread, and returns their texts in UTF-8.
std::vector<std::string> MessageBoxesOf(const std::function<void()>& work);
