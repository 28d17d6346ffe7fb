// The Spread's length unit as its caption gives it.
#pragma once
#include <string>

inline constexpr char kFeetCaption[] = "(ft)";
inline constexpr char kMetresCaption[] = "(m)";

// "(ft)" means feet, even with the trailing blanks of a caption read from elsewhere; any
// other caption means metres.
inline bool IsFeetCaption(const std::string& caption)
{
    return caption.substr(0, caption.find_last_not_of(' ') + 1) == kFeetCaption;
}
