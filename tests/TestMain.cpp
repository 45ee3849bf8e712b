// The start of every test binary: the tests run as a user of their own. Before anything of the
// toolkit starts, HOME and the XDG folders (settings, data, cache, state, runtime) point into a fresh
// scratch folder, removed at the end; the programs and helpers the tests start inherit them. So
// the toolkit's own settings (the file dialogs' folder history in QtProject.conf), the program's
// ini files and caches never land in the desktop settings of whoever runs the tests.
//
// A caller that already gives the run a private user names its folder in VELLUMO_TEST_HOME (the
// real input-method session does, whose daemon's address lies in that HOME); the variable is also
// how a test binary started again by a test (a death test) keeps its parent's folder.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

class PrivateUser {
public:
    PrivateUser() {
        if (const char* Given = ::getenv("VELLUMO_TEST_HOME"); Given && *Given) return;
        const char* Temp = ::getenv("TMPDIR");
        std::string Name = std::string(Temp && *Temp ? Temp : "/tmp") + "/vellumo-test-home-XXXXXX";
        if (!::mkdtemp(Name.data())) {
            std::perror("vellumo tests: no private home folder");
            std::exit(2);
        }
        FFolder = Name;
        const std::pair<const char*, const char*> Folders[] = {{"XDG_CONFIG_HOME", "/.config"},
                                                               {"XDG_DATA_HOME", "/.local/share"},
                                                               {"XDG_CACHE_HOME", "/.cache"},
                                                               {"XDG_STATE_HOME", "/.local/state"}};
        ::setenv("HOME", FFolder.c_str(), 1);
        for (const auto& [Variable, Under] : Folders) {
            std::filesystem::create_directories(FFolder + Under);
            ::setenv(Variable, (FFolder + Under).c_str(), 1);
        }
        // The single-instance lock and socket live in the runtime folder: a shared one would let a
        // program a test starts hand its files to another run's instance.
        std::filesystem::create_directories(FFolder + "/run");
        std::filesystem::permissions(FFolder + "/run", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        ::setenv("XDG_RUNTIME_DIR", (FFolder + "/run").c_str(), 1);
        ::setenv("VELLUMO_TEST_HOME", FFolder.c_str(), 1);
    }
    ~PrivateUser() {
        if (FFolder.empty()) return;
        std::error_code Ignored;
        std::filesystem::remove_all(FFolder, Ignored);
    }
    PrivateUser(const PrivateUser&) = delete;
    PrivateUser& operator=(const PrivateUser&) = delete;

private:
    std::string FFolder;
};

}  // namespace

int main(int argc, char** argv) {
    PrivateUser User;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
