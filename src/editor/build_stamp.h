#pragma once

#include <string>
#include <string_view>

namespace tandril {

/// The stamp that the desktop shows as its build.
struct CurrentCompileTime {
    static constexpr std::string_view Time = "04/20/2015 10:27:40";
};

/// A tool for developers: making one writes the source of a fresh stamp below the working directory. The editor itself
/// never does.
class CompileTimeChecker {
public:
    static constexpr std::string_view ClassName = "CurrentCompileTime";
    static constexpr std::string_view TargetCodeFile = "Assets/Scripts/Config/CurrentCompileTime";

    CompileTimeChecker();

    static std::string GenerateCode(std::string_view compileTime);
    /// Returns the file's path, also after a failure, which is logged.
    static std::string CreateNewBuildVersionClassFile(std::string_view bundleVersion);
};

}  // namespace tandril
