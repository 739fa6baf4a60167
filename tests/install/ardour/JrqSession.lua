-- What the two runs of Ardour share: RenderSession.lua builds and saves the session,
-- RecallSession.lua opens it in a new process and renders it again. Loaded with dofile; the
-- table it returns holds the session's layout, the plug-ins and how to drive them.

local M = {}

M.session_name = "jrq"
M.rate = 48000
M.period = 1024 -- the engine's block size
-- Ardour plays a track ahead by the track's latency: an export from position 0 loses the
-- first latency-many samples of a region there (the same with a plain latent delay written
-- in Lua). The region starts after a lead-in of silence longer than any of our latencies
-- (639 samples at most at this rate), which keeps it clear of that in every kind of render.
M.lead_in = 2048
M.region_length = 2 * M.rate
M.render_length = M.lead_in + M.region_length

-- The two formats Ardour hosts them in, each with the id new_plugin takes: the VST 2.4
-- plug-in's name and the LV2 plug-in's URI.
M.formats = {
	{ key = "lxvst", type = ARDOUR.PluginType.LXVST, id = function (p) return p.name end },
	{ key = "lv2", type = ARDOUR.PluginType.LV2, id = function (p) return p.uri end },
}

-- The plug-ins; pass names the parameter whose bottom lets audio through unchanged (delayed
-- by the latency, which the host takes back out). recall is a setting away from every
-- factory program: for LV2 a preset, then port values in the ports' own units; for VST 2.4
-- normalised values only, since the plug-ins show the host a single program (they keep
-- their bank behind it, in their chunk).
local base = "https://www.quvox-audio.com/plugins/jrq/"
M.plugins = {
	{ file = "JRQ_Orvalon2", name = "JRQ Orvalon2", uri = base .. "orvalon2", pass = "Mix",
	  recall = { preset = "Mix Finalize 1",
	             lv2 = { { "Speed", 30 }, { "Drive", 0.7 }, { "Knee", 40 } },
	             lxvst = { { "Speed", 0.3 }, { "Drive", 0.7 }, { "Knee", 0.4 } } } },
	{ file = "JRQ_Orvalon", name = "JRQ Orvalon", uri = base .. "orvalon", pass = "Mix",
	  recall = { preset = "Mix Extra Pressure",
	             lv2 = { { "Speed", 80 }, { "Drive", 0.68 }, { "LowFreq", 250 } },
	             lxvst = { { "Speed", 0.8 }, { "Drive", 0.68 }, { "LowFreq", 0.6 } } } },
	{ file = "JRQ_Pimlet", name = "JRQ Pimlet", uri = base .. "pimlet", pass = "Process",
	  recall = { preset = "Bass Line Track",
	             lv2 = { { "Speed", 35 }, { "Drive", 9.5 }, { "LowAdjust", -3 } },
	             lxvst = { { "Speed", 0.35 }, { "Drive", 0.7 }, { "LowAdjust", 0.375 } } } },
}

-- The track that holds a plug-in on its own at a setting ("default" or "recall").
function M.track_name (setting, format, p)
	return setting .. " " .. format.key .. " " .. p.file
end

-- The engine runs every plug-in all the time, on silence while the transport stands, and a
-- render starts from the state that leaves: after an insert or a change of setting, the
-- plug-ins' slow parts (release envelopes, filters, parameter changes taken in steps) take
-- a moment to come to rest, and the renders of two instances agree to the sample only from
-- rest. Those renders wait this much engine time after the plug-in was set or loaded (half
-- of it was found to be enough).
M.settle_samples = 2 * M.rate

-- Ardour's plug-in manager finds Linux VST plug-ins only where its configuration says.
function M.use_vst_folder (folder)
	ARDOUR.config ():set_use_lxvst (true)
	ARDOUR.config ():set_plugin_path_lxvst (folder)
end

-- The dummy engine now and then fails to start on a loaded machine; one more try settles it.
function M.with_engine (open, ...)
	AudioEngine:set_backend ("None (Dummy)", "", ""):set_buffer_size (M.period)
	if open (...) then
		return true
	end
	print ("the engine did not start; trying once more")
	return open (...)
end

-- Renders the track from the start of the timeline through the processor (included) into
-- a new region; the files come out as NAME%L.wav and NAME%R.wav in the session.
function M.bounce (track, endpoint, length, name)
	local region = track:bounce_range (0, length, ARDOUR.InterThreadInfo (), endpoint, true, name)
	assert (not region:isnil (), "bouncing failed: " .. name)
	return region
end

local function copy_file (from, to)
	local source = assert (io.open (from, "rb"))
	local target = assert (io.open (to, "wb"))
	target:write (source:read ("a"))
	source:close ()
	target:close ()
end

-- Copies a bounce out of the session as NAME-left.wav and NAME-right.wav.
function M.publish (out_folder, name)
	local folder = string.format ("%s/%s/interchange/%s/audiofiles/", out_folder, M.session_name,
		M.session_name)
	copy_file (folder .. name .. "%L.wav", out_folder .. "/" .. name .. "-left.wav")
	copy_file (folder .. name .. "%R.wav", out_folder .. "/" .. name .. "-right.wav")
end

function M.render (track, processor, out_folder, name)
	M.bounce (track, processor, M.render_length, name)
	M.publish (out_folder, name)
end

-- Renders each plug-in's track of a setting (see track_name) into F-JRQ_X-NAME, once the
-- engine has run settle_samples past the engine time `since`.
function M.render_settled (out_folder, setting, name, since)
	while AudioEngine:processed_samples () < since + M.settle_samples do
		ARDOUR.LuaAPI.usleep (10000)
	end
	for _, format in ipairs (M.formats) do
		for _, p in ipairs (M.plugins) do
			local route = Session:route_by_name (M.track_name (setting, format, p))
			assert (not route:isnil (), "no track for " .. format.key .. " " .. p.file)
			local processor = route:nth_plugin (0)
			assert (not processor:isnil (), "no " .. format.key .. " " .. p.file .. " on its track")
			M.render (route:to_track (), processor, out_folder,
				format.key .. "-" .. p.file .. "-" .. name)
		end
	end
end

-- The parameter a name stands for, as set_processor_param counts them: the n-th control
-- port of the plug-in. For VST 2.4 that is the parameter index; for LV2 the outputs count
-- too (our latency port comes first), so the n of an input is not its parameter index.
local function parameter_number (plugin, name)
	for n = 0, plugin:parameter_count () - 1 do
		local port, found = plugin:nth_parameter (n, true)
		-- The plug-ins pad some names with spaces.
		if found[2] and plugin:parameter_is_input (port)
			and plugin:parameter_label (port):match ("^%s*(.-)%s*$") == name then
			return n, port
		end
	end
	error ("no parameter " .. name)
end

function M.set_parameter (processor, name, value)
	local n = parameter_number (processor:to_insert ():plugin (0), name)
	assert (ARDOUR.LuaAPI.set_processor_param (processor, n, value),
		"the host refused " .. name .. " = " .. value)
end

-- Sets a parameter to the bottom or the top ("lower" or "upper") of its range, in the unit
-- the host shows: 0 and 1 for VST 2.4, the port's range for LV2.
function M.set_to_end (processor, name, which_end)
	local plugin = processor:to_insert ():plugin (0)
	local _, port = parameter_number (plugin, name)
	local _, described = plugin:get_parameter_descriptor (port, ARDOUR.ParameterDescriptor ())
	M.set_parameter (processor, name, described[2][which_end])
end

return M
