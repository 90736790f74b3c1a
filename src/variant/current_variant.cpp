/*
 * Defines the one shared variant; default construction leaves its three methods unset.
 */
#include "variant/current_variant.h"

Variant CurrentVariant;
