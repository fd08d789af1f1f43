#pragma once

#include <string>

namespace vant {

/// A collected note, in the language in which it was found.
struct NoteEntry {
    std::string noteTitle = "Note Title Here";
    std::string noteBody = "Note Body Here";
};

/// A note as the menu receives it.
struct NoteData {
    std::string _noteTitle;
    std::string _noteBody;

    const std::string& NoteTitle() const { return _noteTitle; }
    const std::string& NoteBody() const { return _noteBody; }
};

}  // namespace vant
