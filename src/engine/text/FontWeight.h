#pragma once

enum class FontWeight { Regular, Bold };
