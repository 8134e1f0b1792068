#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/host/application.h"

namespace tandril {
namespace {

/// Puts the process back as each test found it, so that the tests of a binary may run in one process in any order.
/// Besides what the engine holds, a test may change the environment and the working folder.
class Isolation : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        environment_ = Environment();
        folder_ = std::filesystem::current_path();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        Application::Reset();
        for (const std::string& entry : Environment()) unsetenv(entry.substr(0, entry.find('=')).c_str());
        for (const std::string& entry : environment_) {
            const auto equals = entry.find('=');
            setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
        }
        std::filesystem::current_path(folder_);
    }

    static std::vector<std::string> Environment() {
        std::vector<std::string> entries;
        for (char** entry = environ; *entry; ++entry) entries.emplace_back(*entry);
        return entries;
    }

    std::vector<std::string> environment_;
    std::filesystem::path folder_;
};

}  // namespace
}  // namespace tandril

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new tandril::Isolation);
    return RUN_ALL_TESTS();
}
