/*
 * Writes a source file that holds the current time as a build stamp, when constructing a checker
 * finds that the clock's text differs from the compiled-in stamp.
 */
#include "editor/build_stamp.h"

#include "engine/scene/log.h"
#include "engine/storage/calendar.h"
#include "engine/storage/files.h"

namespace tandril {

CompileTimeChecker::CompileTimeChecker() {
    if (const std::string now = Calendar::Now().ToString(); now != CurrentCompileTime::Time)
        CreateNewBuildVersionClassFile(now);
}

std::string CompileTimeChecker::GenerateCode(std::string_view compileTime) {
    // Doubled braces in the format come out as single ones; the two plain pairs take the struct's
    // name and the time.
    return fmt::format(
        "// AUTO GENERATED FILE\nstruct {} {{\n    static constexpr std::string_view Time = \"{}\";\n}};\n", ClassName,
        compileTime);
}

std::string CompileTimeChecker::CreateNewBuildVersionClassFile(std::string_view bundleVersion) {
    try {
        Files::WriteAtomically(TargetCodeFile, GenerateCode(bundleVersion));
    } catch (const std::exception& error) {
        Log::Error(" threw:\n{}", error.what());
    }
    return std::string(TargetCodeFile);
}

}  // namespace tandril
