/*
 * The coroutine completes with true without awaiting anything.
 */
#include "core/shared/utils/permissions_utils.h"

QCoro::Task<bool> requestStoragePermissions() {
    co_return true;
}
