#pragma once

class Image;
class Text;

/// How the quest views show "so many of so many". A widget that is null is left out.
namespace QuestProgress {

void ShowCount(Text* label, int done, int total);
void SetFill(Image* fill, int done, int total);
void AnimateFill(Image* fill, int done, int total);

} // namespace QuestProgress
