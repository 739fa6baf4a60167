-- Runs the installed JRQ plug-ins in Ardour without a screen, the way a user's session
-- would: Ardour's own scanner indexes the plug-in folder, a session with one stereo track
-- plays a region of a test signal through each plug-in, parameters are set through the
-- host, and the host renders the track through the plug-in into float WAV files (its
-- "bounce with processing", which takes the plug-in's reported latency back out).
--
--   ardour7-lua RenderSession.lua VST_FOLDER OUT_FOLDER
--
-- OUT_FOLDER receives scan.txt (one line per Linux VST plug-in the host found: name, maker,
-- file, separated by tabs) and, as pairs of mono files NAME-left.wav and NAME-right.wav:
-- input (the region the track plays, starting at lead_in on the timeline) and, for each
-- plug-in file JRQ_X.so, JRQ_X-drive (Drive at its top) and JRQ_X-pass (set to pass audio
-- unchanged), then chain (all three in a row at their pass settings), each covering the
-- timeline from 0 to lead_in plus the region's length.
-- A line "SKIP: reason" on stdout means this Ardour cannot host Linux VST plug-ins;
-- "Error: ..." and a non-zero exit, a failure. The test's HOME holds the generator script
-- (JRQ Test Signal).
--
-- Two things of Ardour 7.3's this script steers around, each checked on its own:
-- - Its Lua export job (Session:simple_export) corrupts the heap in this interpreter in
--   about one run out of three, with no plug-in in the session at all; bouncing does not.
-- - Cutting process calls at automation points while bouncing leaves a few output samples
--   of the previous chunk in place (the same samples with our test gain plug-in, which
--   writes every output from its input); so parameters are set, not automated.
-- - Reopening the saved session in the same run crashes the interpreter now and then (its
--   engine, restarted, signals the closed session's process graph) or hangs it at exit,
--   so the script does not.

local vst_folder, out_folder = arg[1], arg[2]
assert (vst_folder and out_folder, "usage: RenderSession.lua VST_FOLDER OUT_FOLDER")

local session_name = "jrq"
local rate = 48000
local period = 1024 -- the engine's block size
-- Ardour plays a track ahead by the track's latency: an export from position 0 loses the
-- first latency-many samples of a region there (the same with a plain latent delay written
-- in Lua). The region starts after a lead-in of silence longer than any of our latencies
-- (639 samples at most at this rate), which keeps it clear of that in every kind of render.
local lead_in = 2048
local region_length = 2 * rate
local render_length = lead_in + region_length

-- The plug-ins, and the setting of each that passes audio unchanged (delayed by its
-- latency, which the host takes back out).
local plugins = {
	{ file = "JRQ_Orvalon2", name = "JRQ Orvalon2", pass = { "Mix", 0 } },
	{ file = "JRQ_Orvalon", name = "JRQ Orvalon", pass = { "Mix", 0 } },
	{ file = "JRQ_Pimlet", name = "JRQ Pimlet", pass = { "Process", 0 } },
}

local function skip (reason)
	print ("SKIP: " .. reason)
end

-- Ardour's plug-in manager, in this interpreter, reads only the scanner's cache (the GUI
-- runs the same scanner for every new file before it does). The scanner writes one cache
-- entry per file into the user's cache folder.
local function scan_plugin_folder ()
	local scanner = (os.getenv ("ARDOUR_DLL_PATH") or "/usr/lib/ardour7") .. "/ardour-vst-scanner"
	if not ARDOUR.LuaAPI.file_test (scanner, ARDOUR.LuaAPI.FileTest.IsExecutable) then
		return false, "Ardour's VST scanner is missing: " .. scanner
	end
	ARDOUR.config ():set_use_lxvst (true)
	ARDOUR.config ():set_plugin_path_lxvst (vst_folder)
	for _, p in ipairs (plugins) do
		local file = vst_folder .. "/" .. p.file .. ".so"
		assert (os.execute (string.format ("'%s' --quiet '%s'", scanner, file)),
			"the scanner failed on " .. file)
	end
	return true
end

local function write_scan_list ()
	local list = assert (io.open (out_folder .. "/scan.txt", "w"))
	for info in ARDOUR.LuaAPI.list_plugins ():iter () do
		if info.type == ARDOUR.PluginType.LXVST then
			list:write (info.name, "\t", info.creator, "\t", info.path, "\n")
		end
	end
	list:close ()
end

-- Renders the track from the start of the timeline through the processor (included) into
-- a new region; the files come out as NAME%L.wav and NAME%R.wav in the session.
local function bounce (track, endpoint, length, name)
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

local function publish (name)
	local folder = string.format ("%s/%s/interchange/%s/audiofiles/", out_folder, session_name,
		session_name)
	copy_file (folder .. name .. "%L.wav", out_folder .. "/" .. name .. "-left.wav")
	copy_file (folder .. name .. "%R.wav", out_folder .. "/" .. name .. "-right.wav")
end

-- A stereo track whose playlist holds one region of the test signal, made by bouncing the
-- generator (Ardour has no file import without its editor).
local function track_with_test_signal ()
	Session:new_audio_track (2, 2, nil, 1, "Input", ARDOUR.PresentationInfo.max_order,
		ARDOUR.TrackMode.Normal, true)
	-- Looked up by name: front () of the returned list refers into the list, which Lua may
	-- collect at any time.
	local track = Session:route_by_name ("Input"):to_track ()
	assert (not track:isnil (), "no track")
	local generator = ARDOUR.LuaAPI.new_luaproc (Session, "JRQ Test Signal")
	assert (not generator:isnil (), "the test signal generator script is missing")
	assert (track:add_processor_by_index (generator, 0, nil, true) == 0)
	local region = bounce (track, generator, region_length, "input")
	publish ("input")
	assert (track:remove_processor (generator, nil, true) == 0)
	track:playlist ():add_region (region, Temporal.timepos_t (lead_in), 1, false, 0, 0, false)
	return track
end

local function parameter_index (processor, name)
	local plugin = processor:to_insert ():plugin (0)
	for i = 0, plugin:parameter_count () - 1 do
		-- The plug-ins pad some names with spaces.
		if plugin:parameter_label (i):match ("^%s*(.-)%s*$") == name then
			return i
		end
	end
	error ("no parameter " .. name)
end

local function set_parameter (processor, name, value)
	assert (ARDOUR.LuaAPI.set_processor_param (processor, parameter_index (processor, name), value),
		"the host refused " .. name)
end

local function insert_plugin (track, p)
	local processor = ARDOUR.LuaAPI.new_plugin (Session, p.name, ARDOUR.PluginType.LXVST, "")
	assert (not processor:isnil (), "the host could not load " .. p.name)
	assert (track:add_processor_by_index (processor, 0, nil, true) == 0)
	return processor
end

local function main ()
	if ARDOUR.PluginType.LXVST == nil then
		return skip ("this Ardour was built without Linux VST support")
	end
	local scanned, reason = scan_plugin_folder ()
	if not scanned then
		return skip (reason)
	end

	AudioEngine:set_backend ("None (Dummy)", "", ""):set_buffer_size (period)
	assert (create_session (out_folder .. "/" .. session_name, session_name, rate), "no session")
	write_scan_list ()
	-- The region starts with the signal's first sample, not with a fade.
	Session:cfg ():set_use_region_fades (false)

	local track = track_with_test_signal ()
	-- Each plug-in goes in first, so that a render through it leaves out the ones before;
	-- they stay, at their pass setting, and end as a chain of all three.
	local last_in_chain = nil
	for _, p in ipairs (plugins) do
		local processor = insert_plugin (track, p)
		last_in_chain = last_in_chain or processor
		set_parameter (processor, "Drive", 1)
		bounce (track, processor, render_length, p.file .. "-drive")
		publish (p.file .. "-drive")
		-- Drive stays at its top: only the pass setting keeps it out of the sound.
		set_parameter (processor, p.pass[1], p.pass[2])
		bounce (track, processor, render_length, p.file .. "-pass")
		publish (p.file .. "-pass")
	end
	bounce (track, last_in_chain, render_length, "chain")
	publish ("chain")
	Session:save_state ("")
	close_session ()
end

main ()
