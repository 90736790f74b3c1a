/*
 * Defines the program-wide variant from which CurrentRungeKuttaEquation builds its equation.
 */
#include "methods/variant/current_variant.h"

Variant CurrentVariant;
