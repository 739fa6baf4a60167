ardour {
	["type"]    = "dsp",
	name        = "JRQ Test Signal",
	category    = "Utility",
	license     = "MIT",
	author      = "JRQ plug-ins",
	description = [[Stereo test signal: a different tone on each channel under seeded noise,
peaks near -3.7 dBFS. Ignores its input.]]
}

function dsp_ioconfig ()
	return { { audio_in = 2, audio_out = 2 } }
end

local rate = 48000
local frame = 0
local seed = 12345

function dsp_init (sample_rate)
	rate = sample_rate
end

-- A linear congruential generator: the same noise on every run, uniform in [-1, 1).
local function noise ()
	seed = (seed * 1103515245 + 12345) % 2147483648
	return seed / 1073741824 - 1
end

function dsp_run (ins, outs, n_samples)
	local left = outs[1]:array ()
	local right = outs[2]:array ()
	for i = 1, n_samples do
		local t = frame / rate
		left[i] = 0.45 * math.sin (2 * math.pi * 220 * t) + 0.2 * noise ()
		right[i] = 0.4 * math.sin (2 * math.pi * 331 * t + 1) + 0.25 * noise ()
		frame = frame + 1
	end
end
