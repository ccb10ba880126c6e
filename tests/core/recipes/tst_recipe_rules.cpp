/*
 * Checks the recipe rules with table-driven Qt tests: which constraints hold for a recipe, what a
 * command does to it, and how a repair settles the result. Recipes are built from compact step
 * lines and turned back into such lines for comparison, so a row reads as before and after. The
 * command tests look at the raw result of a command, which may still break a rule. The repair
 * tests pass that result on to recipe_repair::applyConstraints and then validate the repaired
 * recipe again. Shorter tests at the end cover the time format, the tables behind the panel
 * buttons and the written form of commands.
 */
#include "core/features/recipes/utils/format_cooking_time.h"
#include "core/features/recipes/utils/recipe_commands.h"
#include "core/features/recipes/utils/recipe_repair.h"
#include "core/features/recipes/utils/recipe_settings_options.h"
#include "core/features/recipes/utils/recipe_validator.h"
#include "recipe_samples.h"

#include <QTest>

// QTest stores table cells through Qt's meta-type system, so both types are declared here for
// addColumn and QFETCH. The macro has to stand at global scope, outside the anonymous namespace
// below.
Q_DECLARE_METATYPE(RecipeAction)
Q_DECLARE_METATYPE(Recipe)

namespace {
using CU = ConvectionOptionValue;
using FS = FanSpeedOptionValue;
using CT = CookingTimerOptionValue;

// A step with no settings and out of sequence. ClearRecipeStep produces exactly this line, and the
// repair tests expect it for steps that have been cleared.
const QString zeroStep = QStringLiteral("0/0/0/0/0/0/0");

// Three steps with the given line at the given step number and empty steps elsewhere.
Recipe recipeWithStep(qint64 stepNumber, const QString& line) {
    QStringList lines{zeroStep, zeroStep, zeroStep};
    // Step numbers start at 1 and list positions at 0, so step 3 goes to lines[2]. The number must
    // be 1 to 3; other values would index outside the list.
    lines[stepNumber - 1] = line;
    return samples::recipe(lines);
}

// A step gets its number from its place in the list, so two steps are built and the first is
// dropped. What remains is a recipe whose single step has number 2.
Recipe onlyStep2(const QString& line) {
    Recipe recipe = samples::recipe({zeroStep, line});
    recipe.recipeSteps.removeFirst();
    return recipe;
}

// Runs one step command without the repair and gives the lines of the whole recipe. The command
// returns the full step list, so comparing it also shows an unwanted change to a neighbouring
// step.
QStringList edited(const Recipe& recipe, qint64 stepNumber, const RecipeAction& action) {
    Recipe result = recipe;
    result.recipeSteps =
        recipe_commands::applyRecipeStepAction(action, recipe, recipe.getStep(stepNumber));
    return samples::stepLines(result);
}

// Comparing names as a list checks the order as well as the content, and a failed comparison shows
// readable text instead of enum numbers.
QStringList names(const RecipeConstraintSet& constraints) {
    return constraints.names();
}
} // namespace

// QTest finds the tests through the private slots and runs a slot once per row when a slot of the
// same name plus _data exists. The two names must therefore change together. No test depends on
// what another one left behind.
class TestRecipeRules : public QObject {
    Q_OBJECT

private slots:
    void constraintsKeepTheirDeclarationOrder_data();
    void constraintsKeepTheirDeclarationOrder();
    void validatorGivesItsConstraintsInRuleOrder_data();
    void validatorGivesItsConstraintsInRuleOrder();
    void stepCommandArithmetic_data();
    void stepCommandArithmetic();
    void fahrenheitSteppingSkipsTheValuesWithoutASetting();
    void aClearedStepStaysOutOfSequence();
    void stepCommandWithoutItsStepChangesNothing();
    void titleCommandsReplaceOneField_data();
    void titleCommandsReplaceOneField();
    void repairAfterAStepEdit_data();
    void repairAfterAStepEdit();
    void formatCookingTime_data();
    void formatCookingTime();
    void panelTablesPointAtTheStepsConstraints();
    void commandsWriteTheirJsonAndText();
};

// Samples the enum at the edges of its groups instead of listing it in full. Places 23 to 37 are
// 15 entries, as many as five power names (9 down to 5) for three steps.
void TestRecipeRules::constraintsKeepTheirDeclarationOrder_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << 0 << "disableStep2";
    // Sorting the enum by step number would swap this entry with the next one, and these two rows
    // would fail.
    QTest::newRow("microwave of step 2 before step 1") << 8 << "disableMicrowaveStep2";
    QTest::newRow("then step 1") << 9 << "disableMicrowaveStep1";
    QTest::newRow("last timer") << 22 << "disableTimerStep3";
    QTest::newRow("first power") << 23 << "disableMicrowavePower9Step1";
    QTest::newRow("last power") << 37 << "disableMicrowavePower5Step3";
    QTest::newRow("first timer button") << 38 << "disableTimer10mStep1";
    // The place is derived from the count, so a constraint added after this one, with the count
    // raised, makes the row fail until the name here is updated.
    QTest::newRow("last") << recipeConstraintsCount - 1 << "disableTimer1sStep3";
}

void TestRecipeRules::constraintsKeepTheirDeclarationOrder() {
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(recipeConstraintName(static_cast<RecipeConstraints>(index)), name);
}

// The expected lists share one pattern: first what the settings of step 1, step 2 and step 3
// bring, then the limits on grill and microwave power, and last disableStep2 and disableStep3.
// This is not the enum order: disableStep2 has enum value 0 but stands near the end for a new
// recipe.
void TestRecipeRules::validatorGivesItsConstraintsInRuleOrder_data() {
    QTest::addColumn<Recipe>("recipe");
    QTest::addColumn<QStringList>("expected");
    // A step without microwave, grill or convection has nothing for a fan or a timer to serve, so
    // both are disabled. Most rows use step 1 alone and therefore carry this block for the other
    // two steps.
    const QStringList emptySteps2And3{"disableFanStep2", "disableTimerStep2", "disableFanStep3",
                                      "disableTimerStep3"};
    // Both steps have a time, which is what makes step 3 available: disableStep2 and disableStep3
    // are absent from the rows that use these lines.
    const QStringList timedSteps1And2WithConvection{"60/0/100/200/0/0/1", "60/0/100/200/0/0/1"};
    // Convection rules out 1050 W and 900 W in steps 1 and 2. Step 3 is limited further once step
    // 2 is timed: the four highest powers are disabled, and 600 W, whose constraint is
    // disableMicrowavePower5Step3, is the highest one left.
    const QStringList limitsOfSteps1And2{
        "disableMicrowavePower9Step1", "disableMicrowavePower8Step1", "disableMicrowavePower9Step2",
        "disableMicrowavePower8Step2", "disableMicrowavePower9Step3", "disableMicrowavePower8Step3",
        "disableMicrowavePower7Step3", "disableMicrowavePower6Step3"};

    QTest::newRow("new recipe") << samples::recipe(samples::newRecipeLines())
                                << QStringList{"disableFanStep1", "disableTimerStep1",
                                               "disableFanStep2", "disableTimerStep2",
                                               "disableFanStep3", "disableTimerStep3",
                                               "disableStep2",    "disableStep3"};
    QTest::newRow("no steps") << samples::recipe({}) << QStringList{};
    // Rules are applied to the steps that exist, not to three assumed ones. Step 1 is absent, so
    // nothing is said about it and disableStep2 does not appear, while the untimed step 2 still
    // disables step 3.
    QTest::newRow("only step 2, untimed")
        << onlyStep2(zeroStep)
        << QStringList{"disableFanStep2", "disableTimerStep2", "disableStep3"};
    // Without the microwave a step may last 1800 s. The 10m button adds 600 s, so at 1200 s it
    // lands exactly on the limit and stays enabled; in the next row 1201 + 600 = 1801 disables it.
    QTest::newRow("convection only, 1200 s: 10m still allowed")
        << recipeWithStep(1, "1200/0/100/180/0/0/1")
        << QStringList{"disableFanStep1Off"} + emptySteps2And3 +
               QStringList{"disableMicrowavePower9Step1", "disableMicrowavePower8Step1",
                           "disableStep3"};
    QTest::newRow("convection only, 1201 s")
        << recipeWithStep(1, "1201/0/100/180/0/0/1")
        << QStringList{"disableFanStep1Off", "disableTimer10mStep1"} + emptySteps2And3 +
               QStringList{"disableMicrowavePower9Step1", "disableMicrowavePower8Step1",
                           "disableStep3"};
    // Step 1 has a time, so disableStep2 is absent; step 2 has none, so step 3 is disabled.
    QTest::newRow("grill low restricts no power")
        << recipeWithStep(1, "60/0/100/0/1/0/1")
        << QStringList{"disableFanStep1Off"} + emptySteps2And3 + QStringList{"disableStep3"};
    QTest::newRow("grill high restricts 1050 W and 900 W")
        << recipeWithStep(1, "60/0/100/0/2/0/1")
        << QStringList{"disableFanStep1Off"} + emptySteps2And3 +
               QStringList{"disableMicrowavePower9Step1", "disableMicrowavePower8Step1",
                           "disableStep3"};
    // Two of the three modes in use disable the remaining one. With grill and convection on that
    // is the microwave, although its power is already 0.
    QTest::newRow("grill and convection lock out the microwave")
        << recipeWithStep(1, "60/0/100/200/1/0/1")
        << QStringList{"disableMicrowaveStep1", "disableFanStep1Off"} + emptySteps2And3 +
               QStringList{"disableMicrowavePower9Step1", "disableMicrowavePower8Step1",
                           "disableStep3"};
    // With the three modes on, each is ruled out by the other two, so the three of them are listed
    // together and the timer is disabled as well. The 10m button is listed separately because 60 +
    // 600 exceeds the 300 s microwave limit of step 1.
    QTest::newRow("all three modes")
        << recipeWithStep(1, "60/500/100/200/1/0/1")
        << QStringList{"disableGrillStep1",  "disableConvectionStep1", "disableMicrowaveStep1",
                       "disableFanStep1Off", "disableTimerStep1",      "disableTimer10mStep1"} +
               emptySteps2And3 +
               QStringList{"disableMicrowavePower9Step1", "disableMicrowavePower8Step1",
                           "disableStep3"};
    // The microwave on its own gives step 1 no timer, and without a time there is no step 2. 1050
    // W also excludes grill high and convection, while the fan is disabled because neither of
    // those is running.
    QTest::newRow("1050 W alone in step 1")
        << recipeWithStep(1, "0/1050/0/0/0/0/1")
        << QStringList{"disableFanStep1", "disableTimerStep1", "disableTimer10mStep1"} +
               emptySteps2And3 +
               QStringList{"disableGrillPowerHighStep1", "disableConvectionStep1", "disableStep2",
                           "disableStep3"};
    // The same setting as in the row before, but disableTimerStep2 is missing: the ban on timing a
    // lone microwave concerns step 1. The 10m button is still disabled, as 0 + 600 exceeds 300 s.
    QTest::newRow("1050 W alone in step 2 may be timed")
        << samples::recipe({"60/0/100/200/0/0/1", "0/1050/0/0/0/0/1", zeroStep})
        << QStringList{"disableFanStep1Off",          "disableFanStep2",
                       "disableTimer10mStep2",        "disableFanStep3",
                       "disableTimerStep3",           "disableGrillPowerHighStep2",
                       "disableConvectionStep2",      "disableMicrowavePower9Step1",
                       "disableMicrowavePower8Step1", "disableStep3"};
    // The conflict is named from both sides: 1050 W disables grill high, and grill high disables
    // 1050 W and 900 W. Two rules ask for disableConvectionStep1, the one for two modes in use and
    // the one for high power; it is listed once, at the earlier place.
    QTest::newRow("grill high beside 1050 W is reported, not settled")
        << recipeWithStep(1, "60/1050/100/0/2/0/1")
        << QStringList{"disableConvectionStep1", "disableFanStep1Off", "disableTimer10mStep1"} +
               emptySteps2And3 +
               QStringList{"disableGrillPowerHighStep1", "disableMicrowavePower9Step1",
                           "disableMicrowavePower8Step1", "disableStep3"};
    // The microwave limit in step 3 is 600 s, and a button is disabled when its press would pass
    // it. At 590 s, 10s gives 600 and stays enabled; at 595 s, 10s gives 605 but 1s gives 596; at
    // 600 s even 1s is too much.
    for (const auto& [time, buttons] :
         {std::pair{590, QStringList{"disableTimer10mStep3", "disableTimer1mStep3"}},
          std::pair{595, QStringList{"disableTimer10mStep3", "disableTimer1mStep3",
                                     "disableTimer10sStep3"}},
          std::pair{600, QStringList{"disableTimer10mStep3", "disableTimer1mStep3",
                                     "disableTimer10sStep3", "disableTimer1sStep3"}}}) {
        QTest::addRow("step 3 at 500 W, %d s", time)
            << samples::recipe(timedSteps1And2WithConvection +
                               QStringList{QStringLiteral("%1/500/0/0/0/0/1").arg(time)})
            << QStringList{"disableFanStep1Off", "disableFanStep2Off", "disableFanStep3"} +
                   buttons + limitsOfSteps1And2;
    }
    // One second is enough for step 2 to count as timed, which opens step 3 and brings its power
    // limits. The validator names disableMicrowavePower7Step3, the constraint of the 800 W button,
    // without touching the stored 800 W.
    QTest::newRow("step 2 timed keeps an 800 W step 3 but disables its button")
        << samples::recipe({"60/0/100/200/0/0/1", "1/300/0/0/0/0/1", "60/800/0/0/0/0/1"})
        << QStringList{"disableFanStep1Off",          "disableFanStep2",
                       "disableTimer10mStep2",        "disableFanStep3",
                       "disableTimer10mStep3",        "disableMicrowavePower9Step1",
                       "disableMicrowavePower8Step1", "disableMicrowavePower9Step3",
                       "disableMicrowavePower8Step3", "disableMicrowavePower7Step3",
                       "disableMicrowavePower6Step3"};
}

void TestRecipeRules::validatorGivesItsConstraintsInRuleOrder() {
    QFETCH(Recipe, recipe);
    QFETCH(QStringList, expected);
    QCOMPARE(names(RecipeValidator().validate(recipe)), expected);
}

// Each row runs a single command with no repair behind it, so an outcome may be one the validator
// objects to, such as a fan running without heat. Rows that push a value past its range show the
// clamping.
void TestRecipeRules::stepCommandArithmetic_data() {
    QTest::addColumn<int>("stepNumber");
    QTest::addColumn<QString>("before");
    QTest::addColumn<RecipeAction>("action");
    QTest::addColumn<QString>("after");

    // Lines: time/microwave/fan/convection/grill/buzzer/sequence. A step out of sequence (0)
    // shows when a command kept the base's sequence and when it put the step in sequence.
    QTest::newRow("convection + from off switches the fan on")
        << 1 << "0/0/0/0/0/0/0" << RecipeAction(SetConvection{CU::increment})
        << "0/0/100/280/0/0/0";
    // From off, increment goes straight to 280 rather than to the bottom of the range. The fan is
    // set to 100 only if it stood at 0, so 50 survives here.
    QTest::newRow("convection + from off keeps a running fan")
        << 1 << "0/0/50/0/0/0/0" << RecipeAction(SetConvection{CU::increment})
        << "0/0/50/280/0/0/0";
    // The second member is the temperature unit, 1 for °F and 0 for °C. 220 - 10 gives 210, which
    // has no °F setting, so the step goes on to 200. The °C row further down starts at 220 too and
    // stops at 210.
    QTest::newRow("convection - in °F skips 210")
        << 1 << "0/0/100/220/0/0/0" << RecipeAction(SetConvection{CU::decrement, 1})
        << "0/0/100/200/0/0/0";
    QTest::newRow("convection - in °F skips 270")
        << 1 << "0/0/100/280/0/0/0" << RecipeAction(SetConvection{CU::decrement, 1})
        << "0/0/100/260/0/0/0";
    QTest::newRow("convection - in °C")
        << 1 << "0/0/100/220/0/0/0" << RecipeAction(SetConvection{CU::decrement, 0})
        << "0/0/100/210/0/0/0";
    // At the end of the range there is no value to change, and the last field turns from 0 to 1. A
    // command that does change a value leaves that field as it was, as the rows around this one
    // show.
    QTest::newRow("convection - at 180 only puts the step in sequence")
        << 1 << "0/0/100/180/0/0/0" << RecipeAction(SetConvection{CU::decrement})
        << "0/0/100/180/0/0/1";
    QTest::newRow("convection + at 280 only puts the step in sequence")
        << 1 << "0/0/100/280/0/0/0" << RecipeAction(SetConvection{CU::increment})
        << "0/0/100/280/0/0/1";
    // 275 + 10 = 285 is cut to 280. This still counts as a change, so the sequence stays 0.
    QTest::newRow("convection + stops at 280")
        << 1 << "0/0/100/275/0/0/0" << RecipeAction(SetConvection{CU::increment})
        << "0/0/100/280/0/0/0";
    QTest::newRow("convection - stops at 180")
        << 1 << "0/0/100/185/0/0/0" << RecipeAction(SetConvection{CU::decrement})
        << "0/0/100/180/0/0/0";
    // The result is clamped from below as well: 100 + 10 = 110 is raised to 180.
    QTest::newRow("convection + from below the range")
        << 1 << "0/0/100/100/0/0/0" << RecipeAction(SetConvection{CU::increment})
        << "0/0/100/180/0/0/0";
    // The fan is left at 100 with no heat beside it. Switching it off is the work of the repair,
    // not of this command.
    QTest::newRow("convection off leaves the fan")
        << 1 << "0/0/100/200/0/0/0" << RecipeAction(SetConvection{CU::off}) << "0/0/100/0/0/0/0";
    // As with convection, the first press does not start at the bottom of the range: off goes to
    // 100, and the lowest running speed is 30.
    QTest::newRow("fan + from off")
        << 1 << "0/0/0/0/0/0/0" << RecipeAction(SetFanSpeed{FS::increment}) << "0/0/100/0/0/0/0";
    QTest::newRow("fan + adds 10")
        << 1 << "0/0/50/0/0/0/0" << RecipeAction(SetFanSpeed{FS::increment}) << "0/0/60/0/0/0/0";
    QTest::newRow("fan + stops at 100")
        << 1 << "0/0/95/0/0/0/0" << RecipeAction(SetFanSpeed{FS::increment}) << "0/0/100/0/0/0/0";
    QTest::newRow("fan + at 100 only puts the step in sequence")
        << 1 << "0/0/100/0/0/0/0" << RecipeAction(SetFanSpeed{FS::increment}) << "0/0/100/0/0/0/1";
    QTest::newRow("fan - subtracts 10")
        << 1 << "0/0/50/0/0/0/0" << RecipeAction(SetFanSpeed{FS::decrement}) << "0/0/40/0/0/0/0";
    // 35 - 10 = 25 is raised to 30. Decrement does not lead to 0; that takes the separate off
    // option.
    QTest::newRow("fan - stops at 30")
        << 1 << "0/0/35/0/0/0/0" << RecipeAction(SetFanSpeed{FS::decrement}) << "0/0/30/0/0/0/0";
    QTest::newRow("fan - at 30 only puts the step in sequence")
        << 1 << "0/0/30/0/0/0/0" << RecipeAction(SetFanSpeed{FS::decrement}) << "0/0/30/0/0/0/1";
    QTest::newRow("fan off") << 1 << "0/0/70/0/0/0/0" << RecipeAction(SetFanSpeed{FS::off})
                             << "0/0/0/0/0/0/0";
    QTest::newRow("timer 10m") << 1 << "5/0/0/0/0/0/0"
                               << RecipeAction(SetCookingTimer{CT::minutes10}) << "605/0/0/0/0/0/0";
    QTest::newRow("timer 1m") << 1 << "5/0/0/0/0/0/0" << RecipeAction(SetCookingTimer{CT::minutes1})
                              << "65/0/0/0/0/0/0";
    QTest::newRow("timer 10s") << 1 << "5/0/0/0/0/0/0"
                               << RecipeAction(SetCookingTimer{CT::seconds10}) << "15/0/0/0/0/0/0";
    QTest::newRow("timer 1s") << 1 << "5/0/0/0/0/0/0" << RecipeAction(SetCookingTimer{CT::seconds1})
                              << "6/0/0/0/0/0/0";
    // 1800 + 600 = 2400 passes the 1800 s at which the validator starts disabling buttons. The
    // command itself does not enforce that limit, so a caller has to respect the constraints.
    QTest::newRow("timer has no upper bound of its own")
        << 1 << "1800/0/0/0/0/0/0" << RecipeAction(SetCookingTimer{CT::minutes10})
        << "2400/0/0/0/0/0/0";
    QTest::newRow("timer clear") << 1 << "95/0/0/0/0/0/0"
                                 << RecipeAction(SetCookingTimer{CT::clear}) << "0/0/0/0/0/0/0";
    // The timer command ignores the bell apart from the sequence: time and buzzer stay as they
    // were. The panel switches the buzzer through SetBuzzer, which cookingTimeCommand chooses for
    // this button.
    QTest::newRow("bell only puts the step in sequence")
        << 1 << "95/0/0/0/0/0/0" << RecipeAction(SetCookingTimer{CT::bell}) << "95/0/0/0/0/0/1";
    QTest::newRow("700 W in step 3 keeps 500 s")
        << 3 << "500/0/0/0/0/0/0" << RecipeAction(SetMicrowavePower{700}) << "500/700/0/0/0/0/0";
    // Setting a power also cuts the time to the microwave limit of the step: 600 s in step 3 and
    // 300 s in step 2, so 500 s survives in the one and not in the other.
    QTest::newRow("700 W in step 3 caps at 600 s")
        << 3 << "900/0/0/0/0/0/0" << RecipeAction(SetMicrowavePower{700}) << "600/700/0/0/0/0/0";
    QTest::newRow("700 W in step 2 caps at 300 s")
        << 2 << "500/0/0/0/0/0/0" << RecipeAction(SetMicrowavePower{700}) << "300/700/0/0/0/0/0";
    // Power 0 means the microwave is off, so its 300 s limit does not apply and 500 s stays.
    QTest::newRow("0 W in step 2 keeps the time")
        << 2 << "500/700/0/0/0/0/0" << RecipeAction(SetMicrowavePower{0}) << "500/0/0/0/0/0/0";
    // The command looks at the fan and not at the grill value it is given, so even 0 starts a fan
    // that is off. The repair takes this back when no heat is left.
    QTest::newRow("grill off still switches an idle fan on")
        << 1 << "0/0/0/0/0/0/0" << RecipeAction(SetGrill{0}) << "0/0/100/0/0/0/0";
    QTest::newRow("grill high keeps a running fan")
        << 1 << "0/0/40/0/0/0/0" << RecipeAction(SetGrill{2}) << "0/0/40/0/2/0/0";
    QTest::newRow("buzzer on") << 1 << "0/0/0/0/0/0/0" << RecipeAction(SetBuzzer{1})
                               << "0/0/0/0/0/1/0";
    QTest::newRow("clear step takes it out of sequence")
        << 1 << "60/500/100/200/1/1/1" << RecipeAction(ClearRecipeStep{}) << "0/0/0/0/0/0/0";
    // Commands for the recipe's own fields may also reach the step function. The name is not
    // stored in a step; the sequence is the single field that changes.
    QTest::newRow("title command only puts the step in sequence")
        << 2 << "60/0/100/200/0/0/0" << RecipeAction(SetRecipeName{"Pizza"})
        << "60/0/100/200/0/0/1";
}

void TestRecipeRules::stepCommandArithmetic() {
    QFETCH(int, stepNumber);
    QFETCH(QString, before);
    QFETCH(RecipeAction, action);
    QFETCH(QString, after);
    const Recipe recipe = recipeWithStep(stepNumber, before);
    QStringList expected{zeroStep, zeroStep, zeroStep};
    // Just the edited step may differ; the other two are expected to stay empty.
    expected[stepNumber - 1] = after;
    QCOMPARE(edited(recipe, stepNumber, action), expected);
}

// Presses the button repeatedly from one end of the range to the other. 210, 250 and 270 are
// missing in both directions, and the repeated last value shows that a further press at the end
// moves nothing.
void TestRecipeRules::fahrenheitSteppingSkipsTheValuesWithoutASetting() {
    const QList<qint64> upwards{190, 200, 220, 230, 240, 260, 280, 280};
    const QList<qint64> downwards{260, 240, 230, 220, 200, 190, 180, 180};
    for (const auto& [direction, expected] :
         {std::pair{CU::increment, upwards}, std::pair{CU::decrement, downwards}}) {
        Recipe recipe = recipeWithStep(1, direction == CU::increment ? "0/0/100/180/0/0/1"
                                                                     : "0/0/100/280/0/0/1");
        QList<qint64> seen;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            // The result goes back into the recipe, so the next round reads the new temperature
            // through getStep. Without this, each round would start from the same value again.
            recipe.recipeSteps = recipe_commands::applyRecipeStepAction(SetConvection{direction, 1},
                                                                        recipe, recipe.getStep(1));
            seen.append(recipe.getStep(1)->convectionOven);
        }
        QCOMPARE(seen, expected);
    }
}

// Clearing sets the sequence to 0, and the following timer command changes a value (0 + 60 = 60)
// and so keeps that 0. Setting a time does not bring a cleared step back into sequence.
void TestRecipeRules::aClearedStepStaysOutOfSequence() {
    Recipe recipe = samples::recipe({"60/0/100/200/0/0/1", zeroStep, zeroStep});
    recipe.recipeSteps =
        recipe_commands::applyRecipeStepAction(ClearRecipeStep{}, recipe, recipe.getStep(1));
    recipe.recipeSteps = recipe_commands::applyRecipeStepAction(SetCookingTimer{CT::minutes1},
                                                                recipe, recipe.getStep(1));
    QCOMPARE(samples::stepLine(*recipe.getStep(1)), QString("60/0/0/0/0/0/0"));
}

void TestRecipeRules::stepCommandWithoutItsStepChangesNothing() {
    const Recipe recipe = samples::recipe({"60/0/100/200/0/0/0", zeroStep, zeroStep});
    RecipeStep stranger = *recipe.getStep(1);
    // A copy that matches its original in everything but the id. The command finds its target by
    // deviceUuid, so equal settings are not enough for a match.
    stranger.deviceUuid = "not in the recipe";
    const RecipeAction clear = ClearRecipeStep{};
    // Clearing would visibly change step 1, so an unchanged list proves that nothing was edited in
    // either case, with no step at all or with an unknown one.
    QCOMPARE(recipe_commands::applyRecipeStepAction(clear, recipe, std::nullopt),
             recipe.recipeSteps);
    QCOMPARE(recipe_commands::applyRecipeStepAction(clear, recipe, stranger), recipe.recipeSteps);
}

void TestRecipeRules::titleCommandsReplaceOneField_data() {
    QTest::addColumn<RecipeAction>("action");
    QTest::addColumn<Recipe>("expected");
    Recipe original = samples::recipe(samples::newRecipeLines());
    original.imageData = "abc=";
    // Copies the original on each call and changes the copy, so one row cannot affect the next.
    // Capturing by reference is fine because the lambda is not used after this function returns.
    const auto with = [&original](auto change) {
        Recipe recipe = original;
        change(recipe);
        return recipe;
    };
    QTest::newRow("name") << RecipeAction(SetRecipeName{"Pizza"})
                          << with([](Recipe& r) { r.name = "Pizza"; });
    QTest::newRow("number") << RecipeAction(SetRecipeNumber{42})
                            << with([](Recipe& r) { r.number = 42; });
    QTest::newRow("color") << RecipeAction(SetRecipeColor{"Red"})
                           << with([](Recipe& r) { r.color = "Red"; });
    QTest::newRow("transparency") << RecipeAction(SetRecipeTransparency{40})
                                  << with([](Recipe& r) { r.transparency = 40; });
    QTest::newRow("zoom") << RecipeAction(SetRecipeImageZoom{3})
                          << with([](Recipe& r) { r.imageZoom = 3; });
    QTest::newRow("picture") << RecipeAction(SetRecipeImageData{"xyz="})
                             << with([](Recipe& r) { r.imageData = "xyz="; });
    // An empty optional means no picture. The original starts with one so that its removal shows
    // in the comparison.
    QTest::newRow("picture removed") << RecipeAction(SetRecipeImageData{std::nullopt})
                                     << with([](Recipe& r) { r.imageData.reset(); });
    // The counterpart of the title command in the step tests: a step command given to
    // applyRecipeAction returns the recipe as it was.
    QTest::newRow("step command") << RecipeAction(SetGrill{2}) << original;
}

void TestRecipeRules::titleCommandsReplaceOneField() {
    QFETCH(RecipeAction, action);
    QFETCH(Recipe, expected);
    // Whole recipes are compared, so this start must be built just as in the _data method, picture
    // included. A difference between the two would fail the rows even if the command worked.
    Recipe original = samples::recipe(samples::newRecipeLines());
    original.imageData = "abc=";
    QCOMPARE(recipe_commands::applyRecipeAction(action, original), expected);
}

// The expected lines are the state after the command and the repair together. Several rows depend
// on a chain, where one correction makes the next constraint hold.
void TestRecipeRules::repairAfterAStepEdit_data() {
    QTest::addColumn<Recipe>("recipe");
    QTest::addColumn<int>("stepNumber");
    QTest::addColumn<RecipeAction>("action");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("constraints"); // all that hold afterwards, in rule order

    // With a time in each step, a row can show later steps being cleared by an edit of an earlier
    // one. Step 3 already uses microwave and grill, so adding convection there gives three modes.
    const QStringList timed{"60/0/100/200/0/0/1", "60/0/100/200/0/0/1", "30/300/100/0/1/0/1"};
    const QStringList emptySteps{"disableFanStep2", "disableTimerStep2", "disableFanStep3",
                                 "disableTimerStep3"};
    const QStringList emptyRecipe = QStringList{"disableFanStep1", "disableTimerStep1"} +
                                    emptySteps + QStringList{"disableStep2", "disableStep3"};
    const QStringList limitsOfSteps1And2{
        "disableMicrowavePower9Step1", "disableMicrowavePower8Step1", "disableMicrowavePower9Step2",
        "disableMicrowavePower8Step2", "disableMicrowavePower9Step3", "disableMicrowavePower8Step3",
        "disableMicrowavePower7Step3", "disableMicrowavePower6Step3"};
    const QStringList step1Limits{"disableMicrowavePower9Step1", "disableMicrowavePower8Step1"};

    QTest::newRow("convection makes the fan compulsory")
        << samples::recipe(samples::newRecipeLines()) << 1
        << RecipeAction(SetConvection{CU::increment})
        << QStringList{"0/0/100/280/0/0/1", zeroStep, zeroStep}
        << QStringList{"disableFanStep1Off"} + emptySteps + step1Limits +
               QStringList{"disableStep2", "disableStep3"};
    // The command alone would leave the fan at 100. As no mode is on, disableFanStep1 holds and
    // the repair sets it back to 0.
    QTest::newRow("grill off: the fan is switched off again")
        << samples::recipe(samples::newRecipeLines()) << 1 << RecipeAction(SetGrill{0})
        << QStringList{"0/0/0/0/0/0/1", zeroStep, zeroStep} << emptyRecipe;
    // The command leaves 60/0/100/0/0/0/1. With no mode left the repair takes away fan and time,
    // and an untimed step 1 then disables the two steps after it.
    QTest::newRow("step 1 without a mode loses its time and clears steps 2 and 3")
        << samples::recipe(timed) << 1 << RecipeAction(SetConvection{CU::off})
        << QStringList{"0/0/0/0/0/0/1", zeroStep, zeroStep} << emptyRecipe;
    // Clearing step 3 also changes what holds for it: it gets the constraints of an empty step,
    // and its power limits disappear because step 2 is no longer timed.
    QTest::newRow("untimed step 2 clears step 3")
        << samples::recipe(timed) << 2 << RecipeAction(SetCookingTimer{CT::clear})
        << QStringList{"60/0/100/200/0/0/1", "0/0/100/200/0/0/1", zeroStep}
        << QStringList{"disableFanStep1Off",
                       "disableFanStep2Off",
                       "disableFanStep3",
                       "disableTimerStep3",
                       "disableMicrowavePower9Step1",
                       "disableMicrowavePower8Step1",
                       "disableMicrowavePower9Step2",
                       "disableMicrowavePower8Step2",
                       "disableStep3"};
    // Beside convection 800 W is the highest power allowed, so 1050 comes down to it. 250 s is
    // under the 300 s limit and stays, but 250 + 60 = 310 disables the 1m button while 250 + 10 =
    // 260 keeps 10s.
    QTest::newRow("microwave beside convection in step 1 comes down to 800 W")
        << samples::recipe({"250/0/100/200/0/0/1", zeroStep, zeroStep}) << 1
        << RecipeAction(SetMicrowavePower{1050})
        << QStringList{"250/800/100/200/0/0/1", zeroStep, zeroStep}
        << QStringList{"disableGrillStep1", "disableFanStep1Off", "disableTimer10mStep1",
                       "disableTimer1mStep1"} +
               emptySteps + step1Limits + QStringList{"disableStep3"};
    // Two corrections from different places: the command cuts 900 s to 300 s because of the
    // microwave, then the repair lowers 900 W to 800 W because of grill high. Lowering the power
    // does not give the time back, and at 300 s even the 1s button is disabled.
    QTest::newRow("800 W cap keeps the 300 s microwave limit")
        << samples::recipe({"900/0/100/0/2/0/1", zeroStep, zeroStep}) << 1
        << RecipeAction(SetMicrowavePower{900})
        << QStringList{"300/800/100/0/2/0/1", zeroStep, zeroStep}
        << QStringList{"disableConvectionStep1", "disableFanStep1Off",   "disableTimer10mStep1",
                       "disableTimer1mStep1",    "disableTimer10sStep1", "disableTimer1sStep1"} +
               emptySteps + step1Limits + QStringList{"disableStep3"};
    QTest::newRow("microwave alone in step 1 cannot be timed")
        << samples::recipe(samples::newRecipeLines()) << 1 << RecipeAction(SetMicrowavePower{900})
        << QStringList{"0/900/0/0/0/0/1", zeroStep, zeroStep}
        << QStringList{"disableFanStep1", "disableTimerStep1", "disableTimer10mStep1"} +
               emptySteps +
               QStringList{"disableGrillPowerHighStep1", "disableConvectionStep1", "disableStep2",
                           "disableStep3"};
    // Convection comes on at 280 and step 3 now has three modes. The repair drops the 30 s but
    // keeps the modes, although the constraints name each of them as disabled.
    QTest::newRow("three modes in step 3 lose the time")
        << samples::recipe(timed) << 3 << RecipeAction(SetConvection{CU::increment})
        << QStringList{timed[0], timed[1], "0/300/100/280/1/0/1"}
        << QStringList{"disableFanStep1Off",     "disableFanStep2Off",    "disableGrillStep3",
                       "disableConvectionStep3", "disableMicrowaveStep3", "disableFanStep3Off",
                       "disableTimerStep3"} +
               limitsOfSteps1And2;
    // A disabled power button does not always mean a corrected value: 800 W stays in step 3 while
    // disableMicrowavePower7Step3 holds. In step 1 too high a power beside grill or convection is
    // brought down.
    QTest::newRow("a step 3 at 800 W is not clamped")
        << samples::recipe({timed[0], "60/300/0/0/0/0/1", "60/800/0/0/0/0/1"}) << 3
        << RecipeAction(SetBuzzer{1})
        << QStringList{timed[0], "60/300/0/0/0/0/1", "60/800/0/0/0/1/1"}
        << QStringList{"disableFanStep1Off",          "disableFanStep2",
                       "disableTimer10mStep2",        "disableFanStep3",
                       "disableTimer10mStep3",        "disableMicrowavePower9Step1",
                       "disableMicrowavePower8Step1", "disableMicrowavePower9Step3",
                       "disableMicrowavePower8Step3", "disableMicrowavePower7Step3",
                       "disableMicrowavePower6Step3"};
    // The repair goes through the whole recipe and not just the edited step, so values loaded into
    // step 1 beyond its limits are corrected by a mere buzzer change in step 3.
    QTest::newRow("an edit of step 3 brings a loaded step 1 down to 800 W and 300 s")
        << samples::recipe({"600/1050/100/0/2/0/1", timed[0], timed[1]}) << 3
        << RecipeAction(SetBuzzer{1})
        << QStringList{"300/800/100/0/2/0/1", timed[0], "60/0/100/200/0/1/1"}
        << QStringList{"disableConvectionStep1", "disableFanStep1Off",   "disableTimer10mStep1",
                       "disableTimer1mStep1",    "disableTimer10sStep1", "disableTimer1sStep1",
                       "disableFanStep2Off",     "disableFanStep3Off"} +
               limitsOfSteps1And2;
    // Taking the grill away leaves the microwave alone in step 1, which may not be timed. Time and
    // fan go to 0, the 500 W stays, and the untimed step clears the other two.
    QTest::newRow("grill off beside the microwave in step 1 clears steps 2 and 3")
        << samples::recipe({"60/500/100/0/1/0/1", timed[0], timed[1]}) << 1
        << RecipeAction(SetGrill{0}) << QStringList{"0/500/0/0/0/0/1", zeroStep, zeroStep}
        << QStringList{"disableFanStep1", "disableTimerStep1", "disableTimer10mStep1"} +
               emptySteps + QStringList{"disableStep2", "disableStep3"};
}

void TestRecipeRules::repairAfterAStepEdit() {
    QFETCH(Recipe, recipe);
    QFETCH(int, stepNumber);
    QFETCH(RecipeAction, action);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, constraints);
    const RecipeValidator validator;
    // This local hides the helper edited(), which returns lines only; the repair needs the
    // complete recipe.
    Recipe edited = recipe;
    edited.recipeSteps =
        recipe_commands::applyRecipeStepAction(action, recipe, recipe.getStep(stepNumber));

    const RepairedRecipe repaired = recipe_repair::applyConstraints(validator, edited);

    QCOMPARE(samples::stepLines(repaired.recipe), expected);
    QCOMPARE(names(repaired.constraints), constraints);
    // The constraints handed back must belong to the repaired recipe and not to the one before it.
    // Validating again proves that they still match after the last correction.
    QCOMPARE(repaired.constraints, validator.validate(repaired.recipe));
}

// Minutes are padded to two digits but may grow beyond them, and there is no hour part: 6000 / 60
// gives 100m. 75 splits into 1 minute and 15 seconds.
void TestRecipeRules::formatCookingTime_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "00m 00s";
    QTest::newRow("59") << qint64(59) << "00m 59s";
    QTest::newRow("60") << qint64(60) << "01m 00s";
    QTest::newRow("75") << qint64(75) << "01m 15s";
    QTest::newRow("1800") << qint64(1800) << "30m 00s";
    QTest::newRow("6000") << qint64(6000) << "100m 00s";
    // A time read from a file or the back-end may be negative; the form has no sign.
    QTest::newRow("-65") << qint64(-65) << "00m 00s";
    QTest::newRow("-1") << qint64(-1) << "00m 00s";
}

void TestRecipeRules::formatCookingTime() {
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    // The leading :: is needed because the slot of the same name hides the free function inside
    // this class.
    QCOMPARE(::formatCookingTime(seconds), text);
}

void TestRecipeRules::panelTablesPointAtTheStepsConstraints() {
    using namespace recipe_settings_options;
    using C = RecipeConstraints;
    QCOMPARE(constraintsMapping(PanelItem::microwavePower, 2), C::disableMicrowaveStep2);
    QCOMPARE(constraintsMapping(PanelItem::timer, 3), C::disableTimerStep3);
    // Steps are numbered 1 to 3, so step 4 has no constraint and gives an empty result instead of
    // a value from a neighbouring entry.
    QCOMPARE(constraintsMapping(PanelItem::grill, 4), std::nullopt);
    QCOMPARE(microwaveOptionConstraint(3, 800), C::disableMicrowavePower7Step3);
    QCOMPARE(microwaveOptionConstraint(1, 600), C::disableMicrowavePower5Step1);
    // Power constraints end at 600 W. An empty result here means that no constraint can disable
    // this particular button, and the same holds for grill low, fan increment and timer clear
    // below.
    QCOMPARE(microwaveOptionConstraint(1, 500), std::nullopt);
    QCOMPARE(grillOptionConstraint(2, 2), C::disableGrillPowerHighStep2);
    QCOMPARE(grillOptionConstraint(2, 1), std::nullopt);
    QCOMPARE(fanOptionConstraint(1, FS::off), C::disableFanStep1Off);
    QCOMPARE(fanOptionConstraint(1, FS::increment), std::nullopt);
    QCOMPARE(cookingTimeOptionConstraint(2, CT::seconds10), C::disableTimer10sStep2);
    QCOMPARE(cookingTimeOptionConstraint(2, CT::clear), std::nullopt);
    QCOMPARE(microwaveOptions().first().label, QString("1050W"));
    QCOMPARE(microwaveOptions().last().value, 0);

    RecipeStep step;
    // The bell button works as a toggle: the command is built from the step's present buzzer
    // value, so 0 asks for 1 and 1 asks for 0. The other timer options do not look at the step in
    // this way, as the 1m button shows.
    QCOMPARE(cookingTimeCommand(CT::bell, step), RecipeAction(SetBuzzer{1}));
    step.buzzer = 1;
    QCOMPARE(cookingTimeCommand(CT::bell, step), RecipeAction(SetBuzzer{0}));
    QCOMPARE(cookingTimeCommand(CT::minutes1, step), RecipeAction(SetCookingTimer{CT::minutes1}));
}

void TestRecipeRules::commandsWriteTheirJsonAndText() {
    // The text is compared byte for byte, so the order of the keys counts: the command's own
    // fields come first and runtimeType last.
    QCOMPARE(
        recipeActionToJson(SetConvection{CU::increment, 1}).toJsonText(),
        QByteArray(R"({"value":"increment","temperatureUnit":1,"runtimeType":"setConvection"})"));
    // A picture to be removed is written as an explicit null. Leaving the key out would change the
    // text and fail here.
    QCOMPARE(recipeActionToJson(SetRecipeImageData{}).toJsonText(),
             QByteArray(R"({"imageData":null,"runtimeType":"setImageData"})"));
    QCOMPARE(recipeActionToString(SetMicrowavePower{900}),
             QString("RecipeAction.setMicrowavePower(value: 900)"));
    QCOMPARE(recipeActionToString(ClearRecipeStep{}), QString("RecipeAction.clearRecipeStep()"));
}

QTEST_GUILESS_MAIN(TestRecipeRules)
#include "tst_recipe_rules.moc"
