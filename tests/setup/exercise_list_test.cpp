/*
 * Checks which files of the Cvičenia folder a list shows, in what order, and when it looks at the
 * disk. The tests build a temporary program folder, hand its path to the list and call reread(),
 * since the list is empty before that and notices no change between readings.
 */
#include "practice/cp1250.h"
#include "practice/messages.h"
#include "practice/user_error.h"
#include "setup/exercise_list.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> names(const ExerciseList& list) {
    std::vector<std::string> out;
    for (const ExerciseEntry& e : list.entries())
        out.push_back(cp1250::toUtf8(e.name));
    return out;
}

} // namespace

TEST(ExerciseList, ListsTextFilesInSlovakOrderWithDrillsFirst) {
    TempFolder dir;
    for (const char* name :
         {"b.txt", "A.txt", "!chybnéz.txt", "čaj.txt", "cukor.txt", "hora.txt", "chata.txt", "ina.txt",
          "UPPER.TXT", "notes.doc", ".hidden.txt", "10 čísla.txt", "ábc.txt"})
        dir.write(std::string("Cvičenia/") + name, "x");
    // A folder's name may end in .txt as well, so the extension alone must not make an entry.
    fs::create_directories(dir.path() / fs::path(u8"Cvičenia/folder.txt"));
    dir.write("elsewhere.txt", "x");

    ExerciseList list(dir.path());
    EXPECT_TRUE(list.empty()) << "nothing before the first reading";
    list.reread();
    // Slovak order puts ábc beside A, čaj after cukor and chata after hora, because ch is a letter
    // that follows h.
    EXPECT_EQ(names(list), (std::vector<std::string>{"!chybnéz.txt", "10 čísla.txt", "A.txt", "ábc.txt",
                                                     "b.txt", "cukor.txt", "čaj.txt", "hora.txt", "chata.txt",
                                                     "ina.txt", "UPPER.TXT"}));
    EXPECT_EQ(list.at(5).file, dir.path() / fs::path(u8"Cvičenia/cukor.txt"));
    EXPECT_EQ(list.at(5).name, "cukor.txt");
    EXPECT_EQ(list.at(6).name, cp1250::fromUtf8("čaj.txt")) << "names are Windows-1250";
}

TEST(ExerciseList, ReadsTheFolderAgainOnDemand) {
    TempFolder dir;
    ExerciseList list(dir.path());
    list.reread();
    EXPECT_TRUE(list.empty()) << "no Cvičenia folder";
    dir.write("Cvičenia/b.txt", "x");
    // The file is on disk by now, but the list keeps its old entries until the next reread().
    EXPECT_TRUE(list.empty());
    list.reread();
    dir.write("Cvičenia/!pomaléz.txt", "x");
    list.reread();
    EXPECT_EQ(names(list), (std::vector<std::string>{"!pomaléz.txt", "b.txt"}));
}

TEST(ExerciseList, IndexOutsideTheList) {
    TempFolder dir;
    ExerciseList list(dir.path());
    list.reread();
    try {
        // A negative index must end in the user's message, not in a read before the first entry.
        list.at(-1);
        ADD_FAILURE();
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), messages::noExerciseChosen());
    }
}
