// Whether an advertisement brought this install, as the first service to answer said. It lasts for the install.
#pragma once

#include <string>

namespace Tovane::StoredAttribution {

inline constexpr char kOrganic[] = "organic";
inline constexpr char kNonOrganic[] = "non-organic";

// False, too, while nobody has answered.
bool IsOrganic();

// Stores and reports the first answer, and tells whether this was it. A later one that differs is only reported.
bool Offer(const std::string& status);

void Replace(const std::string& status);

}  // namespace Tovane::StoredAttribution
