/*
 * Holds both stories as tables of lines, with a speaker, a text key and sometimes a face. Each
 * table is built on the first call and shared from then on, so a scene can be played from a
 * pointer over many frames. DialogueStory picks the offer, a chapter's quest or success, or the
 * closing by the saved state.
 */
#include "ui/story/StoryText.h"

namespace {

// These sides have to agree with PlayScene, which passes the boy's face as the left one.
constexpr auto Boy = DialogueCharacterType::Character_Left;
constexpr auto Teller = DialogueCharacterType::Character_Right;

/// The boy warms to the story once the teller has begun it; nobody else changes face.
constexpr auto Keen = DialogueCharacterFaceType::Face4;

} // namespace

const StoryText& StoryText::Oldman()
{
    // Chapters are found by position, which has to match the index of the chapter's row. The
    // numbers in the keys do not follow it: chapter 0 asks with OldMan_Story00_08 and ends with
    // OldMan_Story01_00, and the closing, OldMan_Story06_00, is for the state after the last
    // chapter, whose keys are OldMan_Story06_01 and OldMan_Story06_02.
    static const StoryText text{
        .offer = {{{Boy, "OldMan_Story00_00"},
                   {Teller, "OldMan_Story00_01"},
                   {Boy, "OldMan_Story00_02", Keen},
                   {Teller, "OldMan_Story00_03"},
                   {Boy, "OldMan_Story00_04"},
                   {Teller, "OldMan_Story00_05"},
                   {Boy, "OldMan_Story00_06"},
                   {Teller, "OldMan_Story00_07"}}},
        .chapters =
            {
                {.quest = {{{Teller, "OldMan_Story00_08"}}}, .success = {{{Teller, "OldMan_Story01_00"}}}},
                {.quest = {{{Teller, "OldMan_Story01_01"}}}, .success = {{{Teller, "OldMan_Story02_00"}}}},
                {.quest = {{{Teller, "OldMan_Story02_01"}, {Boy, "OldMan_Story02_02"}, {Teller, "OldMan_Story02_03"}}},
                 .success = {{{Teller, "OldMan_Story03_00"}}}},
                {.quest = {{{Teller, "OldMan_Story03_01"}}}, .success = {{{Teller, "OldMan_Story04_00"}}}},
                {.quest = {{{Boy, "OldMan_Story04_01"},
                            {Teller, "OldMan_Story04_02"},
                            {Boy, "OldMan_Story04_03"},
                            {Teller, "OldMan_Story04_04"},
                            {Boy, "OldMan_Story04_05"},
                            {Teller, "OldMan_Story04_06"},
                            {Boy, "OldMan_Story04_07"},
                            {Teller, "OldMan_Story04_08"},
                            {Boy, "OldMan_Story04_09"}}},
                 .success = {{{Teller, "OldMan_Story05_00"}}}},
                {.quest = {{{Teller, "OldMan_Story06_01"}}}, .success = {{{Teller, "OldMan_Story06_02"}}}},
            },
        .closing = {{{Teller, "OldMan_Story06_00"}}},
    };
    return text;
}

const StoryText& StoryText::Girl()
{
    // Without a closing, SceneFor finds no scene here for COMPLETE. The number of chapters also
    // tells DialogueStoryGirl::FinishChapter which one is last: with four it is index 3, and a
    // fifth entry would move the ending to index 4.
    static const StoryText text{
        .offer = {{{Boy, "SheepFamily00_00"},
                   {Teller, "SheepFamily00_01"},
                   {Boy, "SheepFamily00_02", Keen},
                   {Teller, "SheepFamily00_03"},
                   {Boy, "SheepFamily00_04"},
                   {Teller, "SheepFamily00_05"}}},
        .chapters =
            {
                {.quest = {{{Teller, "SheepFamily00_06"}}}, .success = {{{Teller, "SheepFamily01_00"}}}},
                {.quest = {{{Teller, "SheepFamily01_01"}}}, .success = {{{Teller, "SheepFamily02_00"}}}},
                {.quest = {{{Teller, "SheepFamily02_01"}}}, .success = {{{Teller, "SheepFamily03_00"}}}},
                {.quest = {{{Teller, "SheepFamily03_01"}}},
                 .success = {{{Teller, "SheepFamily04_00"},
                              {Boy, "SheepFamily04_01"},
                              {Teller, "SheepFamily04_02"},
                              {Boy, "SheepFamily04_03"},
                              {Teller, "SheepFamily04_04"},
                              {Boy, "SheepFamily04_05"},
                              {Teller, "SheepFamily04_06"},
                              {Boy, "SheepFamily04_07"},
                              {Teller, "SheepFamily04_08"}}}},
            },
    };
    return text;
}
