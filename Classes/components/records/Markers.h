#pragma once

/// Marks records that are told apart by their identity.
class Comparable {};

/// Marks records whose kinds are told apart by the bits of `getMask`.
class Categorizable {};
