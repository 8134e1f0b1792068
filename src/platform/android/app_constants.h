#pragma once

#include <string_view>

namespace tandril {

// What the maker's shared library knows of Corbelle, another of the maker's games.
struct BVAppConstants {
    static constexpr std::string_view BackendPath = "/api";
    static constexpr std::string_view ReferralName = "Corbelle";
    static constexpr std::string_view PackageName = "com.brevant.corbelle";
    static constexpr std::string_view AmazonPackageName = "com.brevant.corbelle.amazon";
    static constexpr std::string_view HouseAdPath = "/ad/56.json/true";
    static constexpr int PreferredPicSize = 64;
    static constexpr bool CompileForAmazonAppStore = false;
};

}  // namespace tandril
