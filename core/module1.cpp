/*
 * Hands out the shared generator, creating it on first need.
 */
#include "core/module1.h"

namespace Module1 {

QRandomGenerator &generator()
{
    if (!R)
        R = std::make_unique<QRandomGenerator>(QRandomGenerator::securelySeeded());
    return *R;
}

} // namespace Module1
