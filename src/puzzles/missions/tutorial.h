#pragma once

#include "puzzles/missions/script.h"

namespace lantern {

// The seven guided steps: buy a hint, scroll it, close the shop, open the car, take the key and step back.
class TutorialScript : public SceneScript {
public:
    static void Describe(Schema<TutorialScript>& schema);

    void guide01();
    void guide02();
    void guide03();
    void guide04();
    void guide05();
    void guide06();
    void guide07();

protected:
    static bool HasGuide();

    // Goes on from the first step that is not done, first reopening the shop or the car if the step lies inside.
    void ResumeTutorial();

private:
    using Step = void (TutorialScript::*)();

    void Point(const char* name, Vec2 target, float radius, Action followUp);
    Action Then(Step step);
    Action ThenSay(const char* paragraph, Step step);
    void Finish();
};

}  // namespace lantern
