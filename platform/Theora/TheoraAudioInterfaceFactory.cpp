/*
 * Defines the virtual destructor that lets implementations be deleted through this base.
 */
#include "Theora/TheoraAudioInterfaceFactory.h"

TheoraAudioInterfaceFactory::~TheoraAudioInterfaceFactory() = default;
