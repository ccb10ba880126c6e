/*
 * Builds filled model records from constants and the given arguments, with no shared state, so
 * repeated calls yield the same contents. Tests rely on this when they rebuild an expected value
 * instead of keeping the one they passed in. The user record embeds the role record, and its
 * userRoleId repeats that role's id, 4.
 */
#include "sample_records.h"

#include <QDateTime>

namespace sample {

// The id feeds several fields: id 2 gives settings id 32, ovenId 2 and serial number SN-2. Two
// ovens built with the same id therefore differ by name alone.
Oven oven(qint64 id, const QString& name) {
    OvenSettings settings;
    settings.id = 30 + id;
    settings.ovenId = id;
    settings.preheatTemperature = 180;
    settings.lowestCookingTemperature = 280;
    settings.temperatureUnit = 1;
    return Oven{
        .name = name,
        .serialNumber = QStringLiteral("SN-%1").arg(id),
        .ip = QStringLiteral("192.168.0.%1").arg(id),
        .id = id,
        .storeId = 4,
        .ovenSettings = settings,
        .installationDate = QDateTime::fromMSecsSinceEpoch(1709647629000),
        .storeName = QStringLiteral("Main Street"),
    };
}

Region region() {
    return Region{.id = 3,
                  .name = "North",
                  .country = "SE",
                  .city = "Umea",
                  .zipCode = "90326",
                  .address = "Storgatan 1"};
}

RetailChain retailChain() {
    return RetailChain{.id = 8,
                       .name = "FreshCo",
                       .country = "NL",
                       .city = "Delft",
                       .zipCode = "2611",
                       .address = "Markt 2"};
}

User user() {
    return User{.id = 12,
                .userName = "marta",
                .userRoleId = 4,
                .permissions = "users.screen.view",
                .password = "secret-1",
                .userRole = role(),
                .storeId = 4,
                .storeName = "Main Street"};
}

Role role() {
    return Role{.id = 4, .name = "Store manager"};
}

Recipe recipe() {
    Recipe recipe;
    recipe.id = 21;
    recipe.name = "Pizza";
    recipe.number = 3;
    recipe.color = "Blue";
    recipe.deviceUuid = "b7e1c3c4-0000-4000-8000-000000000001";
    // Steps count from 1, so step 2 gets a cooking time of 120 and the uuid step-2.
    for (qint64 step = 1; step <= 3; ++step)
        recipe.recipeSteps.append(RecipeStep{.stepNumber = step,
                                             .cookingTime = 60 * step,
                                             .deviceUuid = QStringLiteral("step-%1").arg(step)});
    return recipe;
}

menu::HierarchyItem menuRow() {
    return menu::HierarchyItem{.name = "Snacks", .id = 5};
}

// The root has depth -1, which puts its child at depth 0. The child's parentDeviceUuid must stay
// equal to the root's deviceUuid.
HierarchyNode menuTree() {
    HierarchyNode child{
        .orderNumber = 0, .depth = 0, .deviceUuid = "child", .parentDeviceUuid = "root"};
    return HierarchyNode{.orderNumber = 0, .depth = -1, .deviceUuid = "root", .children = {child}};
}

RecipeHistory revision() {
    return RecipeHistory{.id = 2,
                         .version = "Spring menu",
                         .timestampUTC = "2024-03-05T14:07:09",
                         .recipeCount = 12,
                         .categoryCount = 3};
}

} // namespace sample
