#pragma once

#include "core/data/models/recipe/recipe.h"
#include "core/foundation/utils/three_digit_number.h"

#include <QString>

#include <optional>

// The ranges the recipe editor keeps a recipe within: what its panels can set, what the oven
// numbers and what the oven shows as a name. A recipe from outside the editor (a file) is held
// to the same ranges before it becomes a local change.
namespace recipe_limits {

inline constexpr qint64 stepCount = 3;
inline constexpr qint64 lowestRecipeNumber = 0;
inline constexpr qint64 highestRecipeNumber = highestThreeDigitNumber;
// What the title editor's name field lets a person type.
inline constexpr qsizetype longestName = 12;
// A recipe or menu name from outside the editors (a file, the back-end) is kept up to this
// length, far beyond what the name fields let a person type: the back-end keeps longer names
// than they do, and every file this application writes must import back.
inline constexpr qsizetype longestKeptName = 256;
// Longer than any name of the colour table.
inline constexpr qsizetype longestColourName = 32;
inline constexpr qint64 highestTransparency = 100;
inline constexpr qint64 highestImageZoom = 200;
// A 254 by 56 title picture needs a few kilobytes; far larger text is no title picture.
inline constexpr qsizetype longestPictureText = qsizetype(1024) * 1024;
// The picture reference the back-end sends along, carried unchanged.
inline constexpr qsizetype longestImageReference = 4096;

inline constexpr qint64 fanOn = 100;
inline constexpr qint64 fanLowest = 30;
inline constexpr qint64 fanStep = 10;
// Stored in Celsius whatever the unit shown.
inline constexpr qint64 convectionLowest = 180;
inline constexpr qint64 convectionHighest = 280;
inline constexpr qint64 convectionStep = 10;
inline constexpr qint64 longestTime = 1800;
inline constexpr qint64 longestMicrowaveTimeSteps12 = 300;
inline constexpr qint64 longestMicrowaveTimeStep3 = 600;

// The title fields a recipe and a menu category share.
struct Title {
    const QString& name;
    const QString& color;
    qint64 transparency;
    qint64 imageZoom;
    const std::optional<QString>& image;
    const std::optional<QString>& imageData;
};

// The longest time of step n with the step's microwave setting.
qint64 timeLimit(const RecipeStep& step, qint64 n);

// The first range the title leaves, in words; none when it keeps them all. Its name must be
// a name that nameBreak keeps, its colour one of the colour table and its picture data base64
// of a picture whose header names its format and size.
std::optional<QString> titleBreak(const Title& title);
// The name's break alone: longer than longestKeptName characters, no whole UTF-16 text or
// holding a control character.
std::optional<QString> nameBreak(const QString& name);
// The picture data's break alone; none also when there is none.
std::optional<QString> pictureBreak(const std::optional<QString>& imageData);

// The first range the recipe leaves, in words ("step 2: the grill is 3"); none when it keeps
// them all: its number, its title, its three steps in order.
std::optional<QString> firstBreak(const Recipe& recipe);

} // namespace recipe_limits
