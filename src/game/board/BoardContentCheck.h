#pragma once

#include <string>
#include <vector>

class ContentFiles;
class ContentLibrary;

/// What the board's content must hold beyond what each file says alone, checked before a game starts, one line for
/// each fault, naming the file and the field: every item id is one template's, a merge chain never comes back to an
/// earlier step and no two of its steps share an icon or a picture on the board, an item extends the kind of base
/// that the rest of its folder does, an appliance has recipe sets and something that draws it, and each item placed in
/// a level stands on land of its kind, alone.
namespace BoardContentCheck {

std::vector<std::string> Faults(ContentLibrary& content, const ContentFiles& files);

} // namespace BoardContentCheck
