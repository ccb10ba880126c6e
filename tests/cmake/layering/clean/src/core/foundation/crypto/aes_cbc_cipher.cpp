#include "core/foundation/crypto/aes_cbc_cipher.h"

#include "core/foundation/outcome.h"
#include "core/foundation/utils/parallel_pieces.h"

#include <QByteArray>
