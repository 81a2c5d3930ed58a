#pragma once

#include <string>

#include "engine/ui/image.h"

namespace lantern {

// A dial between a left and a right button, whose presses must spell a code. It gives up a clockwork petal.
class M5PhonographGame : public Component {
public:
    static void Describe(Schema<M5PhonographGame>& schema);

    // 1 is the right button, and any other number the left.
    void Btn_Click(int index);
    // A quarter turn of the dial.
    void Rotateright();
    void Rotateleft();

    void OnEnable() override;

private:
    void TurnDial(float degrees);
    void Solve();

    Ref<Node> RotatetEffect;  // the dial
    Ref<Image> RotateOrgan;   // the petal
    Vec3 TruePos{0, 0, 90};   // its rotation once it can be taken
    Ref<Image> right;
    Ref<Image> left;
    std::string m_Key;  // the buttons' numbers, one after the other
    std::string m_MyKey;
    int m_Quarter = 0;  // clockwise from the start, 0 to 3
};

}  // namespace lantern
