#pragma once

#include "engine/animation/tween_animation.h"
#include "engine/ui/text.h"
#include "puzzles/missions/script.h"

namespace lantern {

// Despite its name, the ending: waking Mei, the drive away, the closing words and the last buttons.
class Dialogue : public PlaceScript {
public:
    static void Describe(Schema<Dialogue>& schema);

    void OnEnable() override;
    void Start() override;
    void FirstClickHeroine();
    void HasGiveWater();
    void GameEnd();
    void BackDriveCar(const std::string& paragraph);
    void OnComplete();  // the drive has ended
    void Drive(const std::string& paragraph);
    void playText(const std::string& paragraph);
    void BtnBackStart();
    void Like();
    void MoreGame();

private:
    Ref<Image> FirstHeroine;
    Ref<Image> Women;
    Ref<Image> Sleep;
    Ref<Image> BackStart;
    Ref<Image> more;
    Ref<Image> like;
    Ref<Node> DriveCar;
    Ref<TweenAnimation> DoBlack;  // on a black image
    Ref<Text> m_Text;
    Event m_OnClosingWords;
};

}  // namespace lantern
